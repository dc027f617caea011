/*
 * Creates the controls between the two halves: the channel selector, names, surround mode, links
 * and pair button. The constructor calls buildCentre once, when main_frame exists, and the
 * pointers set here are what postInitialize and the channel change later bind and update. Some
 * controls carry a console address from the start, while others are driven by the form's own
 * slots.
 */
#include "addons/vx9t_surround_addon/PictureFrame.h"
#include "addons/vx9t_surround_addon/Surround.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"

// The controls of the pair, between the two halves.

namespace {

constexpr int kCentreX = 298;
constexpr int kNameFont = 14;
constexpr int kModeFont = 12;
constexpr int kNameLength = 4;
constexpr int kSelectorColumns = 8;
constexpr int kSelectorLabelWidth = 44;
constexpr int kPatternImages = 8;
constexpr int kPatternPitch = 26;
constexpr QColor kNameColour{0, 255, 0};

CLabelDisplay* addChannelId(QWidget* parent, const char* name, const QRect& place)
{
    auto* id = Form::add<CLabelDisplay>(parent, name, place);
    id->setAlignment(Qt::AlignCenter);
    id->setFont(Theme::font(kNameFont, QFont::Bold));
    Form::setTextColour(id, Theme::kText);
    return id;
}

CNameEditor* addNameEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = Form::add<CNameEditor>(parent, name, place);
    edit->setMaxLength(kNameLength);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(Theme::font(kNameFont, QFont::Bold));
    // Takes the focus by a click and not by the Tab key.
    edit->setFocusPolicy(Qt::ClickFocus);
    Form::setTextColour(edit, kNameColour);
    return edit;
}

} // namespace

void Surround::buildCentre()
{
    // Places are given relative to the centre strip: at(4, 10) is the point (302, 10) of the
    // frame.
    const auto at = [](int x, int y) { return QPoint(kCentreX + x, y); };
    // The selector and its arrows rest on their first picture and write nothing themselves.
    const auto addSelectorButton = [this](COnOffButton* button, const char* image) {
        dressButton(button, image, 2);
        button->setimagesSwapped(true);
        button->setToggleButton(false);
        return button;
    };
    prev_channel_button = addSelectorButton(
        Form::add<COnOffButton>(main_frame, "prev_channel_button", {at(4, 10), QSize()}), "srnd_nsw_select_arrow_left");
    next_channel_button =
        addSelectorButton(Form::add<COnOffButton>(main_frame, "next_channel_button", {at(92, 10), QSize()}),
                          "srnd_nsw_select_arrow_right");
    // Given no address: its value travels through the channel proxy that postInitialize connects.
    // The mode popup below has its address and works on the console by itself.
    channel_select_popup = Form::addPopup(main_frame, "channel_select_popup", {at(22, 10), QSize()},
                                          {kSelectorColumns, kSelectorLabelWidth, Table::ChannelLabel}, {});
    // The popup is itself a COnOffButton, so it is dressed just like the arrows.
    addSelectorButton(channel_select_popup, "srnd_nsw_select");

    left_ch_id = addChannelId(main_frame, "left_ch_id", {at(4, 34), QSize(52, 18)});
    right_ch_id = addChannelId(main_frame, "right_ch_id", {at(56, 34), QSize(52, 18)});
    left_ch_name_edit = addNameEdit(main_frame, "left_ch_name_edit", {at(4, 54), QSize(52, 20)});
    right_ch_name_edit = addNameEdit(main_frame, "right_ch_name_edit", {at(56, 54), QSize(52, 20)});

    surround_mode_popup = Form::addPopup(main_frame, "surround_mode_popup", {at(8, 102), QSize(96, 20)},
                                         {2, 46, Table::SurroundMode}, {}, "00kSceneSurroundMode/kSurroundMode");
    surround_mode_popup->setGroupOverride("4");
    surround_mode_popup->setUndoEnable(false);
    surround_mode_popup->setFont(Theme::font(kModeFont, QFont::Bold));

    link_button = Form::add<COnOffButton>(main_frame, "link_button", {at(24, 152), QSize()});
    dressButton(link_button, "srnd_nsw_link", 3);
    // Bound to the even channel with the window; perform_channelChange then moves it to an odd
    // channel if one is selected.
    link_button->setNamedAddress("FEkInputSurround/kSurroundLink");

    // One parameter for the display and the buttons, so they show the same pattern.
    constexpr char kPattern[] = "FEkInputSurround/kSurroundPattLink";
    patt_link_display =
        addStateDisplay(main_frame, "patt_link_display", at(6, 198), "srnd_box_arrow", kPatternImages, kPattern);
    // Numbers in names and pictures start at 1, the pattern value at 0.
    for (int number = 1; COnOffButton * &button : patt_link_buttons) {
        const int index = number - 1;
        // Four buttons to a row. Number 6 has index 5, which gives column 1 and row 1: x = 6 + 26
        // = 32, y = 222 + 20 = 242.
        const QPoint place = at(6 + index % 4 * kPatternPitch, 222 + index / 4 * 20);
        button = addSelector(main_frame, QString("patt_link_button_%1").arg(number), place,
                             QString("srnd_nsw_%1_orange").arg(number), kPattern, index);
        ++number;
    }

    pair_button = Form::add<COnOffButton>(main_frame, "pair_button", {at(24, 280), QSize()});
    dressButton(pair_button, "srnd_nsw_pair", 2);
    pair_button->setToggleButton(true);
    // A starting state; handle_pairModeChange sets the real one when the pair flag is reported.
    pair_button->setOn(true);
}
