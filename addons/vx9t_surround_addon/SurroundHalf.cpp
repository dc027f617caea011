/*
 * Builds the widgets of one half from the tables below and keeps pointers to them in the struct,
 * which layOutHalf later uses to enable, relabel and rebind them. The caller must set prefix and x
 * before build, because the names and positions derive from them. The pad and the dials get the
 * address of the given channel field here. The six sends start disabled and without an address,
 * since the bus behind each depends on the surround mode.
 */
#include "addons/vx9t_surround_addon/SurroundHalf.h"

#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_surround_addon/PictureFrame.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/graphs/CSurround.h"

namespace {

using namespace SurroundLayout;

// These are the pad coordinates of the presets: x grows from -63 on the left to 63 on the right,
// and y from -63 at the front to 63 at the rear.
constexpr int kFront = -63;
constexpr int kRear = 63;
constexpr int kLeftSide = -63;
constexpr int kRightSide = 63;
constexpr int kCentre = 0;

constexpr int kLabelFont = 14;
constexpr int kValueFont = 10;
constexpr int kBoxImages = 2;
// A sign has a picture for front and rear, each with and without a speaker, which makes the values
// 0 to 3 that setLabels computes.
constexpr int kSignImages = 4;

// These places count from the half's own left edge; build shifts them by x, so both halves share
// one set.
constexpr QRect kChannelLabel{8, 8, 64, 22};
constexpr QRect kPosition{196, 10, 86, 18};
constexpr QRect kPad{75, 74, 140, 140};
constexpr int kSignWidth = 18;
// One column for each of left, centre and right, indexed by place % 3.
constexpr std::array kColumns{40, 112, 216};
constexpr int kFrontSends = 36;
constexpr int kFrontPresets = 52;
constexpr int kRearPresets = 222;
constexpr int kRearSends = 240;

// The knob places that follow count from the corner of this frame, not from the half, because the
// frame is the parent of those widgets.
constexpr QRect kKnobFrame{8, 264, 274, 148};
constexpr QSize kKnob{49, 47};
constexpr int kKnobY = 24;
constexpr int kDisplayY = 76;
constexpr QSize kDisplay{48, 14};
// These are centres, not left edges: the first dial starts at 40 - 49 / 2 = 16.
constexpr std::array kKnobColumns{40, 130, 230};
constexpr QPoint kDivergenceLink{70, 42};
constexpr QPoint kLfeSend{213, 98};

struct KnobRow {
    const char* name;
    const char* display;
    const char* parameter;
    const char* image;
};

// The order matters: build hands rows 0, 1 and 2 to divergence, rearDivergence and lfe, and picks
// the value table of the dial by the row number.
constexpr std::array kKnobRows{
    KnobRow{"dial_div", "div_display", "kSurroundDiv", "srnd_knb_left"},
    KnobRow{"dial_div_rear", "divr_display", "kSurroundDivRear", "srnd_knb_left"},
    KnobRow{"dial_div_lfe", "lfe_display", "kSurroundLFE", "srnd_knb_right_45"},
};

// Makes a bold, centred text box over a two-image background that greys out when disabled. The pad
// position box turns that greying off again after the call.
CLabelDisplay* addBox(const Form::Builder& form, QWidget* parent, const QString& name, const QRect& place,
                      const char* image, int pixelSize)
{
    auto* box = Form::add<CLabelDisplay>(parent, name, place);
    box->setcombinedImage(form.loadImage(image));
    box->setnSubImages(kBoxImages);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Theme::font(pixelSize, QFont::Bold));
    box->setGreyOnDisable(true);
    Form::setTextColour(box, Theme::kText);
    NS_Utilities::checkImageSize(*box, "vx9t_srnd_" + QString(image) + ".png", kBoxImages);
    return box;
}

} // namespace

// The rows must follow the Position enum, because one index picks the row here, the speaker in
// Mode and the side in isRear.
const std::array<PresetPlace, kPositionCount> kPresetPlaces{{
    {"topleft", "tl", kLeftSide, kFront},
    {"topcenter", "tc", kCentre, kFront},
    {"topright", "tr", kRightSide, kFront},
    {"bottomleft", "bl", kLeftSide, kRear},
    {"bottomcenter", "bc", kCentre, kRear},
    {"bottomright", "br", kRightSide, kRear},
}};

void SurroundHalf::build(const Form::Builder& form, QWidget* parent, const char* field)
{
    const QPoint origin(x, 0);
    // With the field "FE" this gives "FEkInputSurround", and a dial then appends its parameter, as
    // in "FEkInputSurround/kSurroundDiv".
    const QString address = QString(field) + "kInputSurround";
    // Puts the half's prefix first, so "ch_label" becomes "left_ch_label" and the two halves do
    // not share names.
    const auto name = [this](const QString& rest) { return prefix + '_' + rest; };

    pad = Form::add<CSurround>(parent, prefix == "left" ? "surround_left" : "surround_right", kPad.translated(origin));
    pad->setPixmapBgnd(form.loadImage("srnd_bak_graph"));
    pad->setPixmapMain(form.loadImage("srnd_bal_green"));
    pad->setnSubImages(2);
    pad->setNamedAddress(address);
    position = addBox(form, parent, name("surr_display"), kPosition.translated(origin), "srnd_bak_txtbox_panposition",
                      kValueFont);
    // The pad itself supplies the position text, so the box needs no address of its own.
    QObject::connect(pad, &CSurround::textualPositionChange, position, &CLabelDisplay::setText);
    // A disabled pad has no position to show.
    position->setGreyOnDisable(false);
    position->setDisabledText("----");
    label = addBox(form, parent, name("ch_label"), kChannelLabel.translated(origin), "srnd_bak_txtbox_ch", kLabelFont);

    for (int place = 0; place < kPositionCount; ++place) {
        const PresetPlace& preset = kPresetPlaces[size_t(place)];
        const bool rear = isRear(place);
        // Place 4, the bottom centre, gives 4 % 3 = 1 and so column 112 + x.
        const int column = kColumns[size_t(place % 3)] + x;
        const int presetY = rear ? kRearPresets : kFrontPresets;
        signs[size_t(place)] = form.addStateDisplay(parent, name("speaker_") + preset.shortName, {column, presetY},
                                                    "srnd_sin_speakersign", kSignImages);
        // Starts on the picture for no speaker, 2 in front and 3 at the rear, which setLabels
        // replaces once the mode is known.
        signs[size_t(place)]->setValue(rear ? 3 : 2);
        COnOffButton* button = form.addPushButton(parent, name(preset.presetName) + "_macro",
                                                  {column + kSignWidth, presetY}, "srnd_nsw_--");
        button->setUndoEnable(false);
        presets[size_t(place)] = button;
        COnOffButton* send = form.addSwitch(parent, name("bus_") + preset.shortName,
                                            {column + kSignWidth, rear ? kRearSends : kFrontSends}, "srnd_nsw_on");
        send->setDisableAutoHide(true);
        // Stays off until bindBusButton finds a bus for the position and gives the switch its
        // address.
        send->setEnabled(false);
        sends[size_t(place)] = send;
    }

    knobs = new PictureFrame(parent, prefix == "left" ? "div_left_frame" : "div_right_frame",
                             kKnobFrame.translated(origin));
    knobs->setPicture("vx9t_srnd_bak_knob_stereo.png");
    std::array<CDial*, 3> dials{};
    std::array<CLabelDisplay*, 3> displays{};
    for (size_t knob = 0; knob < kKnobRows.size(); ++knob) {
        const KnobRow& row = kKnobRows[knob];
        const int centre = kKnobColumns[knob];
        dials[knob] = Form::add<CDial>(knobs, name(row.name), {{centre - kKnob.width() / 2, kKnobY}, kKnob});
        // The third dial is the LFE level; the two divergences are shown as plain decimals.
        form.dressDial(dials[knob], row.image, knob == 2 ? Table::Level : Table::Decimal);
        dials[knob]->setNamedAddress(address + '/' + row.parameter);
        displays[knob] = addBox(form, knobs, name(row.display), {{centre - kDisplay.width() / 2, kDisplayY}, kDisplay},
                                "srnd_bak_txtbox_knob", kValueFont);
        displays[knob]->setEditable(true);
        displays[knob]->setEditFormat("%.0f");
        Form::linkDisplay(dials[knob], displays[knob]);
    }
    // Relies on the order of kKnobRows; a row moved there must be moved here too.
    std::tie(divergence, rearDivergence, lfe) = std::tuple(dials[0], dials[1], dials[2]);
    std::tie(divergenceDisplay, rearDivergenceDisplay, lfeDisplay) = std::tuple(displays[0], displays[1], displays[2]);
    // The divergence strips run from the right stop to the left.
    divergence->setInverted(true);
    rearDivergence->setInverted(true);
    divergenceLink =
        form.addSwitch(knobs, name("link_button"), kDivergenceLink, "srnd_nsw_link_s", address + "/kSurroundDivLink");
    // This address lasts until the first layout, when bindBusButton puts the send to the LFE's bus
    // in its place or clears it.
    lfeSend = form.addSwitch(knobs, name("lfe_button"), kLfeSend, "srnd_nsw_on_l", "00kMixOn/kChannelOn");
}
