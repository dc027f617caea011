#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <span>

/// What the recall safe window is made of, as data: its two sections, the panel of further safe switches and the set
/// and clear pairs. The form builds the widgets from these rows, and its background captions them from the same rows.
namespace RecallSafeTables {

inline constexpr char kImagePrefix[] = "vx9t_recl_";
inline constexpr QSize kBackground{695, 514};
inline constexpr QSize kMinimumWindow{697, 516};
inline constexpr QSize kRowSwitch{20, 13};
inline constexpr QSize kSetClearButton{13, 14};
inline constexpr int kImageRows = 3;

/// The top of a row's widgets: the grid's rows are 13 pixels high, with a line of 2 pixels between them and of 4
/// after every fourth.
constexpr int rowTop(int row)
{
    return 15 * row + 2 * (row / 4) + 1;
}

/// The columns of a section's row widgets, in its labels frame.
inline constexpr QSize kLabel{45, 13};
inline constexpr QSize kNameField{35, 12};
inline constexpr int kLabelIndent = 2;
inline constexpr int kColumnGap = 2;

enum class Side { Input, Output };

/// A column of a grid: the suffix of its set and clear buttons' names, and its caption.
struct GridColumn {
    const char* suffix;
    const char* caption;
};

/// A run of a section's rows that are channels of one element: their safe switch and their name.
struct ChannelRun {
    int firstRow;
    int count;
    const char* safeElement;
    const char* nameElement;
};

struct Colours {
    QColor label;
    QColor highlight;
};

/// One of the two sections: its frames, its grid and its rows.
struct SectionRow {
    Side side;
    const char* title;
    const char* outerFrame;
    const char* contents;
    const char* labelsFrame;
    const char* stripImage;
    const char* grid;
    const char* address;
    int rows;
    std::span<const GridColumn> columns;
    const char* bitOrder;
    const char* disabledCells;
    const char* columnWidths;
    const char* columnLines;
    /// Channel rows first; the input section's other rows are head amps.
    std::span<const ChannelRun> channels;
    /// The label colours of the channel rows, and of the other rows.
    Colours channelColours;
    Colours otherColours;
    QColor nameText;
    /// The output labels, channel safe switches and grid sit a pixel lower than the input rows; the name fields do
    /// not.
    int rowOffset;
    /// Of the outer frame, in the background.
    QRect place;
};

inline constexpr GridColumn kInputColumns[] = {
    {"all", "ALL"},   {"att", "ATT"},     {"eq", "EQ"},       {"gate", "GATE"},
    {"comp", "COMP"}, {"delay", "DELAY"}, {"fader", "FADER"}, {"mixsend", "MIX SEND"},
};
inline constexpr GridColumn kOutputColumns[] = {
    {"all", "ALL"},           {"eq", "EQ"},       {"comp", "COMP"},
    {"delay", "DELAY"},       {"fader", "FADER"}, {"tomatrix", "TO MATRIX"},
    {"chtomix", "CH TO MIX"},
};

inline constexpr ChannelRun kInputChannels[] = {{0, 64, "kSetupRecallSafeIn", "kNameInputChannel"}};
inline constexpr ChannelRun kOutputChannels[] = {
    {0, 24, "kSetupRecallSafeMix", "kNameMixModule"},
    {24, 8, "kSetupRecallSafeMatrix", "kNameMatrixModule"},
    {32, 4, "kSetupRecallSafeStereo", "kNameStereoOutModule"},
};

inline constexpr int kInputRows = 184;
inline constexpr int kInputChannelRows = 64;
inline constexpr int kOutputRows = 36;
inline constexpr int kSectionTop = 78;
inline constexpr int kSectionHeight = 384;

inline const SectionRow kInputSection{
    .side = Side::Input,
    .title = "INPUT CHANNEL",
    .outerFrame = "input_frame",
    .contents = "input_frame_2",
    .labelsFrame = "input_labels_frame",
    .stripImage = "bak_in_strip",
    .grid = "input_safe_cGrid",
    .address = "FEkSetupRecallSafeIn/kRecallSafeMode",
    .rows = kInputRows,
    .columns = kInputColumns,
    .bitOrder = "0,63:0,1,2,3,4,6,5,7",
    .disabledCells = "(3, 56, 3, 8);(0, 64, 8, 120)",
    .columnWidths = "27",
    .columnLines = "2,2,2,2,2,2,2,2",
    .channels = kInputChannels,
    .channelColours = {{165, 207, 211}, {51, 102, 214}},
    .otherColours = {Qt::white, Qt::black},
    .nameText = {0, 255, 0},
    .rowOffset = 0,
    .place = {10, kSectionTop, 280, kSectionHeight},
};

inline const SectionRow kOutputSection{
    .side = Side::Output,
    .title = "OUTPUT CHANNEL",
    .outerFrame = "output_frame",
    .contents = "output_frame_2",
    .labelsFrame = "output_labels_frame",
    .stripImage = "bak_out_strip",
    .grid = "output_safe_cGrid",
    .address = "FEkSetupRecallSafeMix/kRecallSafeMode;08FEkSetupRecallSafeMatrix/kRecallSafeMode;"
               "04FEkSetupRecallSafeStereo/kRecallSafeMode",
    .rows = kOutputRows,
    .columns = kOutputColumns,
    .bitOrder = "0,35:0,1,2,4,3,5,6",
    .disabledCells = "(5, 24, 1, 8);(6, 24, 1, 12)",
    .columnWidths = "28",
    .columnLines = "2,2,2,2,2,9,2",
    .channels = kOutputChannels,
    .channelColours = {{255, 150, 0}, {128, 75, 0}},
    .otherColours = {{255, 150, 0}, {128, 75, 0}},
    .nameText = {255, 165, 165},
    .rowOffset = 1,
    .place = {302, kSectionTop, 252, kSectionHeight},
};

/// A group of the panel's switches, numbered from 1 or lettered from A in their names and pictures.
struct PanelGroup {
    const char* title;
    /// With "%1" for the number or the letter.
    const char* name;
    const char* image;
    const char* element;
    int firstChannel;
    int count;
    bool lettered;
    /// Of the group's first switch in the background; the others follow in rows of kPanelColumns.
    QPoint place;
    /// The switch stands for the cell's value 0.
    bool inverted = false;
    /// Set all and clear all of the panel act on it.
    bool inOtherSafes = true;
};

inline constexpr QSize kPanelSwitch{28, 14};
inline constexpr int kPanelColumns = 4;
inline constexpr QPoint kPanelPitch{31, 17};
inline constexpr int kPanelX = 566;

/// In the order of the set-all of the panel; DCA NAME is not in it.
inline constexpr PanelGroup kPanelGroups[] = {
    {"DCA", "dca_%1", "tsw_dca_%1", "kSetupRecallSafeDCA", 0, 8, false, {kPanelX, 40}},
    {"EFFECT", "eff_%1", "tsw_eff_%1", "kSetupRecallSafeEffect", 0, 8, false, {kPanelX, 176}},
    {"GEQ", "geq_%1", "tsw_geq_%1", "kSetupRecallSafeGEQ", 0, 12, false, {kPanelX, 108}},
    {"MIDI REMOTE", "midiremote_%1", "tsw_%1", "kSetupRecallSafeMIDIRemote", 0, 4, true, {kPanelX, 227}},
    {"PLUG-IN", "plugin_%1", "tsw_%1", "kSetupRecallSafeMIDIRemote", 4, 4, false, {kPanelX, 261}},
    {"MUTE", "mutemaster", "tsw_mutemaster", "kSetupRecallSafeMuteMaster", 0, 1, false, {kPanelX, 295}},
    {nullptr, "dca_name", "tsw_dca_name", "kSetupRecallSafeMuteMaster", 1, 1, false, {kPanelX, 74}, true, false},
};

/// What a set and clear pair acts on.
enum class Target { OtherSafes, PortHeadAmpSafes, InputChannelSafes, OutputChannelSafes, InputGrid, OutputGrid };

/// A pair of buttons: "<prefix>_set_all_<suffix>" and "<prefix>_clr_all_<suffix>".
struct SafePair {
    const char* prefix;
    const char* suffix;
    const char* image;
    Target target;
};

inline constexpr SafePair kSwitchPairs[] = {
    {"other", nullptr, "tsw_all_othersafe", Target::OtherSafes},
    {"input", "ha_safe_onoff", "tsw_all_safe", Target::PortHeadAmpSafes},
    {"input", "ch_safe_onoff", "tsw_all_safe", Target::InputChannelSafes},
    {"output", "ch_safe_onoff", "tsw_all_safe", Target::OutputChannelSafes},
};

/// The rows of set and clear buttons, and the panel's pair.
inline constexpr int kSetRowY = 472;
inline constexpr int kClearRowY = 490;
inline constexpr QRect kOtherSetAll{kPanelX + 54, kSetRowY, 48, 14};

} // namespace RecallSafeTables
