/*
 * Makes the widgets of the forms in layers: add() creates, names and places a widget, the dress
 * functions give it its image, and the larger builders combine these into selectors, link groups
 * and dial cells. The Builder holds nothing but the image prefix, so its methods are const and can
 * be called in any order. Widgets belong to the parent they are given, and the returned pointers
 * do not own them.
 */
#include "addons/common/forms/FormBuilders.h"

#include "addons/common/KnobStrip.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"

namespace Form {
namespace {

constexpr int kCaptionFont = 9;
constexpr int kNumberedPitch = 20;
constexpr int kLinkCaptionWidth = 28;
constexpr int kLinkHeight = 16;
constexpr int kPopupLabelHeight = 16;

} // namespace

// With the prefix "vx9t_tlln_", the image "knee" is read from "vx9t_tlln_knee.png".
QPixmap Builder::loadImage(const QString& image) const
{
    return NS_Utilities::loadPixmap(m_imagePrefix + image + ".png");
}

// Sets both roles, as some widgets draw their text with WindowText and others with Text. The other
// colours of the palette stay as they were.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

QLabel* addCaption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                   Qt::Alignment alignment)
{
    auto* caption = add<QLabel>(parent, name, place);
    caption->setFont(Theme::font(kCaptionFont));
    caption->setAlignment(alignment | Qt::AlignVCenter);
    // Keeps a caption with characters such as "<" from being taken for rich text.
    caption->setTextFormat(Qt::PlainText);
    caption->setText(text);
    setTextColour(caption, Theme::kDim);
    return caption;
}

void Builder::dressButton(COnOffButton* button, const QString& image, int rows) const
{
    button->setCombinedImage(loadImage(image));
    button->setnSubImages(rows);
    // Only a strip of four rows ends in a disabled picture; a strip of two has none to show.
    button->setHasDisableImage(rows == 4);
    button->setFocusPolicy(Qt::NoFocus);
    // Comes last, so that it works with the strip and the row count set above.
    button->reloadImage();
}

COnOffButton* Builder::addSwitch(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                 const QString& address) const
{
    auto* button = add<COnOffButton>(parent, name, {place, QSize()});
    dressButton(button, image);
    button->setNamedAddress(address);
    return button;
}

COnOffButton* Builder::addLastingSwitch(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                        const QString& address) const
{
    COnOffButton* button = addSwitch(parent, name, place, image, address);
    button->setDisableAutoHide(true);
    return button;
}

COnOffButton* Builder::addPushButton(QWidget* parent, const QString& name, QPoint place, const QString& image) const
{
    COnOffButton* button = addSwitch(parent, name, place, image);
    button->setToggleButton(false);
    return button;
}

COnOffButton* Builder::addSelector(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                   const QString& address, int value, Release release) const
{
    COnOffButton* button = addSwitch(parent, name, place, image, address);
    // The clip value is one above the value that lights the button: a selector for 3 passes 4.
    // addLinkGroup follows the same rule.
    button->setBoolClipValue(value + 1);
    button->setHasOffState(release == Release::ByItself);
    return button;
}

// Both `name` and `image` need a "%1"; without it all eight buttons would get the same name or
// picture. `place` is a copy, so moving it along does not affect the caller.
ButtonRow Builder::addNumberedSwitches(QWidget* parent, const QString& name, QPoint place, const QString& image) const
{
    ButtonRow buttons;
    for (int number = 1; COnOffButton * &button : buttons) {
        button = addSwitch(parent, name.arg(number), place, image.arg(number));
        place.rx() += kNumberedPitch;
        ++number;
    }
    return buttons;
}

std::pair<QFrame*, ButtonRow> Builder::addLinkGroup(QWidget* parent, const QString& groupName,
                                                    const QString& buttonName, QPoint place, const QString& image,
                                                    const QString& address) const
{
    // Eight buttons at a pitch of 20 after a caption of 28 make a frame of 188 x 16.
    const QSize size(kLinkCaptionWidth + int(std::tuple_size_v<ButtonRow>) * kNumberedPitch, kLinkHeight);
    auto* group = add<QFrame>(parent, groupName, {place, size});
    addCaption(group, groupName + "Text", {0, 0, kLinkCaptionWidth, kLinkHeight}, "LINK", Qt::AlignLeft);
    const ButtonRow buttons = addNumberedSwitches(group, buttonName, {kLinkCaptionWidth, 0}, image);
    // Button 1 stands for link 1 and passes 2, button 8 passes 9. As each can be put out by a
    // second click, the parameter holds 1 to 8, or 0 for no link.
    for (int link = 1; COnOffButton * button : buttons) {
        button->setNamedAddress(address);
        button->setBoolClipValue(link++ + 1);
        button->setHasOffState(true);
    }
    return {group, buttons};
}

void Builder::dressDial(CDial* dial, const QString& image, Table::Id table) const
{
    setKnobStrip(dial, loadImage(image));
    dial->setTableId(table);
}

CLabelDisplay* Builder::addDisplay(QWidget* parent, const QString& name, const QRect& place) const
{
    auto* display = add<CLabelDisplay>(parent, name, place);
    // The well's picture is chosen by width alone, so 44 loads "well_44". A display of a new width
    // needs a picture of that width among the form's images.
    display->setcombinedImage(loadImage(QStringLiteral("well_%1").arg(place.width())));
    display->setnSubImages(2);
    display->setAlignment(Qt::AlignCenter);
    display->setEditable(true);
    display->setGreyOnDisable(true);
    return display;
}

DialCell Builder::addDial(QWidget* parent, const DialRow& row, QPoint knob, const QRect& display) const
{
    const DialCell cell{add<CDial>(parent, row.name, {knob, kKnobSize}),
                        addDisplay(parent, row.name + "Display", display)};
    dressDial(cell.dial, row.image, row.table);
    cell.dial->setNamedAddress(row.address);
    linkDisplay(cell.dial, cell.display);
    return cell;
}

DialCell Builder::addDialCell(QWidget* parent, const DialRow& row, QPoint place, int width) const
{
    // In a cell 44 wide the knob starts (44 - 33) / 2 = 5 from the left and 10 down. The display
    // follows at 10 + 31 = 41 and ends at 54, the height of kDialCell.
    const QPoint knob = place + QPoint((width - kKnobSize.width()) / 2, kCaptionHeight);
    DialCell cell = addDial(parent, row, knob, {place.x(), knob.y() + kKnobSize.height(), width, kDisplayHeight});
    // Without a caption its height is still kept free, so knobs with and without one line up in a
    // row. The cell's caption pointer then stays null.
    if (!row.caption.isEmpty()) {
        cell.caption = addCaption(parent, row.name + "Text", {place, QSize(width, kCaptionHeight)}, row.caption);
        cell.dial->setAccessibleName(row.caption);
    }
    return cell;
}

// The cells come back in the order of the rows. Each is as wide as kDialCell, so a pitch under 44
// makes neighbours overlap.
std::vector<DialCell> Builder::addDialRow(QWidget* parent, std::span<const DialRow> rows, QPoint place, int pitch) const
{
    std::vector<DialCell> cells;
    for (const DialRow& row : rows) {
        cells.push_back(addDialCell(parent, row, place));
        place.rx() += pitch;
    }
    return cells;
}

CPopup* addPopup(QWidget* parent, const QString& name, const QRect& place, PopupGrid grid, const QString& text,
                 const QString& address)
{
    auto* popup = add<CPopup>(parent, name, place);
    popup->setColumnsCount(grid.columns);
    popup->setLabelSize({grid.labelWidth, kPopupLabelHeight});
    popup->setTableId(grid.table);
    popup->setText(text);
    popup->setNamedAddress(address);
    return popup;
}

// `states` must match the pictures in the strip: the knee's strip of 3 serves the values 0 to 2.
StateDisplayWidget* Builder::addStateDisplay(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                             int states, const QString& address) const
{
    auto* display = add<StateDisplayWidget>(parent, name, {place, QSize()});
    display->setCombinedImage(loadImage(image));
    display->setnSubImages(states);
    display->setNamedAddress(address);
    display->setValue(0);
    return display;
}

CMeter* Builder::addMeter(QWidget* parent, const QString& name, QPoint place, const QString& image,
                          CMeter::EMeterSelector kind, const QString& address) const
{
    auto* meter = add<CMeter>(parent, name, {place, QSize()});
    meter->setMeterSelector(kind);
    meter->setMeterImage(loadImage(image));
    // Each meter needs two files under the form's prefix, the lit picture and the unlit one.
    meter->setMeterBgndImage(loadImage(image + "_unlit"));
    meter->setNamedAddress(address);
    return meter;
}

} // namespace Form
