#pragma once

#include "addons/common/strips/TStrip.h"
#include "utilities/Theme.h"
#include "widgets/controls/CCompositeAux.h"

#include <span>

class C48VDial;
class CFader;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CPopup;
class CTextSlider;
class CThresholdMeter;

/// The colours of a value and of the well that it lies in.
struct FieldColours {
    QColor text = Theme::kText;
    QColor well = Theme::kWell;
};

// The fields of the output strips.
inline constexpr QColor kDarkBlueWell{31, 31, 79};
inline constexpr QColor kBlueWell{49, 50, 119};
inline constexpr FieldColours kWhiteOnDarkBlue{{255, 255, 255}, kDarkBlueWell};
inline constexpr FieldColours kPinkOnDarkBlue{{255, 165, 165}, kDarkBlueWell};
inline constexpr FieldColours kPaleOnBlue{{165, 207, 211}, kBlueWell};

// The menu names of a send block's layers, of four sends each.
inline constexpr const char* kMixSendLayers[] = {"MIX 1-4",   "MIX 5-8",   "MIX 9-12",
                                                 "MIX 13-16", "MIX 17-20", "MIX 21-24"};
inline constexpr const char* kMatrixSendLayers[] = {"Matrix 1-4", "Matrix 5-8"};

/// Builds a strip from the top down, one call a row.
///
/// Controls are given by their object names. Two names make a control for each side of a stereo strip; one name makes
/// a control as wide as the strip, which is bound to the left side.
class StripBuilder {
public:
    using Names = std::initializer_list<const char*>;

    struct Kind {
        /// The channel field of each side's addresses.
        std::vector<const char*> sides;
        /// What the names of the channel's elements have in common, such as "Mix" in "kMixEQ".
        const char* element;
        /// What the names of the keys', knobs' and meters' images start with, and those of the send bars'.
        const char* images;
        const char* sendImages = images;
    };

    struct Row {
        const char* name;
        int height;
        const char* background = nullptr;
    };

    struct SendBlock {
        QString address;
        CCompositeAux::EAddressingMode mode;
        std::span<const char* const> layers;
        int headerHeight = 10;
        int margin = 9;
    };

    struct EqCurve {
        const char* name;
        const char* element;
        const char* background;
    };

    struct PanDials {
        Names names;
        /// Without the channel field, which is that of each dial's side from `firstSide` on.
        const char* parameter;
        const char* image;
        int firstSide = 0;
        /// What the values show until the console reports the pan, if anything.
        const char* firstText = "Centre";
    };

    /// The column of lamps for the DCA groups, the mute groups and the safes.
    struct GroupLamps {
        const char* furtherAddresses;
        int count;
        const char* groupStarts;
        const char* groupRows;
        const char* litImage;
        const char* unlitImage;
        /// As the painter of the images draws them.
        int bandHeight = 9;
    };

    struct FaderSection {
        Names selectKeys;
        const char* onKey;
        const char* fader;
        const char* level;
        const char* cueKey;
        Names nameEditors;
        Names meters;

        const char* nameElement;
        const char* meterPoint;
        const char* capImage;
        GroupLamps groups;
        /// The overall number of the first channel of this kind, and what the fader's channel lacks of its own.
        unsigned selectOffset;
        int openerOffset;
        /// The row's picture draws the slot and the scale for this height.
        int faderHeight;
        /// Whether the fader declares a second default level besides the plain one.
        bool hasAlternativeDefault = false;
        FieldColours levelColours = {};
        FieldColours nameColours = {};
    };

    StripBuilder(TStrip& strip, Kind kind);

    std::vector<CPopup*> source(const Row& row, Names popups, QSize entrySize);
    void phantomPower(const Row& row, Names keys);
    std::vector<C48VDial*> gain(const Row& row, Names dials, Names values);
    void highPass(const Row& row, Names keys, Names frequencies);
    void phase(const Row& row, Names keys, const char* image = nullptr);
    void insert(const Row& row, const char* key);
    /// A row of one key, whose `parameter` is an address without the channel field.
    void singleSwitch(const Row& row, const char* layer, const char* key, const char* parameter, const char* face);
    void gate(const Row& row, Names keys, Names lamps);
    void compressor(const Row& row, Names keys, Names lamps, const char* meter);
    void equaliser(const Row& row, const char* key, const EqCurve& curve, int top = 0);
    void delay(const Row& row, Names keys, Names times, const FieldColours& colours = {});
    /// Without a `label` name the row itself is the label.
    CHotspotLabel* channelLabel(const Row& row, const char* label = nullptr);
    CCompositeAux* sends(const Row& row, const SendBlock& block);
    /// The right side's block, beside `left`. It is no row of its own, but folds and moves with that one.
    void sendsBeside(CCompositeAux& left, const Row& row, const SendBlock& block);
    /// Its values also show the level of a send above them while that is being dragged.
    void pan(const Row& row, const char* layer, const PanDials& dials, Names values, const FieldColours& colours = {});
    /// A row that is one text on its background.
    CLabelDisplay* textRow(const Row& row, const char* layer);
    /// The last row. It also lets the channel label open the selected channel window.
    void faderSection(const Row& row, const FaderSection& section);

    // The pieces that rows are made of.

    /// Where one of a row's controls goes: `side` of `count` like ones.
    struct Place {
        TStripRow* row;
        const char* name;
        int side = 0;
        int count = 1;
    };

    QString address(int side, const QString& parameter) const { return m_kind.sides[side] + parameter; }
    /// The column of a place, from `y` down.
    QRect area(const Place& place, int y, int height) const;
    COnOffButton* addKey(const Place& place, int y, const QString& parameter, const char* face);
    /// A fader whose level is shown in, and can be typed into, `level`.
    CFader* addFader(const Place& place, const QRect& rect, const char* capImage, CLabelDisplay* level);
    CLabelDisplay* addValue(const Place& place, int y, const FieldColours& colours);
    CNameEditor* addNameEditor(const Place& place, int y, const QString& element, const FieldColours& colours);
    CHotspotLabel* addLabel(QWidget* parent, const char* name, QSize size);

private:
    /// Stacks the widget, and lists it as a row that folds under the name `layer`, or without one does not fold.
    void append(QWidget* widget, const char* layer);
    TStripRow* addRow(const Row& row, const char* layer);
    static std::vector<Place> places(TStripRow* row, Names names);

    /// `pattern` with the strip's element name for "%1".
    QString element(const char* pattern) const { return QString(pattern).arg(m_kind.element); }
    QString imageName(const QString& suffix) const;
    QPixmap image(const QString& suffix) const;
    void putInColumn(QWidget* widget, const Place& place, int y, QSize size) const;
    void putInWell(QWidget* field, const Place& place, int y, int height, const FieldColours& colours) const;
    void setUpKey(COnOffButton* key, const Place& place, int y, const QString& face, int states = 3) const;
    CTextSlider* addTextSlider(const Place& place, const QString& parameter, const FieldColours& colours);
    CThresholdMeter* addLamp(const Place& place, const QString& processor, const char* meter, const char* face,
                             int states);
    CCompositeAux* makeSends(const Row& row, const SendBlock& block);
    void addMeter(const Place& place, QPoint position, const char* point);
    void addGroupLamps(TStripRow* row, QPoint position, const GroupLamps& lamps);

    TStrip& m_strip;
    Kind m_kind;
    int m_nextY = 0;
    CHotspotLabel* m_label = nullptr;
    std::vector<CCompositeAux*> m_sendBlocks;
};

/// The lamps of every input strip: DCA 1-8, mute groups 1-8, recall safe and mute safe.
inline constexpr StripBuilder::GroupLamps kInputGroupLamps{
    .furtherAddresses = "00kInputMute/kMuteAssign;0100kSetupRecallSafeIn/kRecallSafeOn;0100kMuteSafeInput/kMuteSafeOn",
    .count = 18,
    .groupStarts = "8;16",
    .groupRows = "80;161",
    .litImage = "txt_groupsafe.png",
    .unlitImage = "txt_groupsafe_back.png",
};

/// The lamps of an output strip, which can only join DCA 7 and 8.
constexpr StripBuilder::GroupLamps outputGroupLamps(const char* furtherAddresses, int count = 13,
                                                    const char* groupRows = "26;107")
{
    return {furtherAddresses, count, "2;10", groupRows, "txt_groupsafe_on.png", "txt_groupsafe_off.png"};
}
