#pragma once

#include "memapi/ValueTable.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CMeter.h"

#include <span>

/// The few kinds of widget that forms are made of. Each builder names a widget, dresses it and puts it in its place; a
/// widget with an image takes the image's size.
namespace Form {

inline constexpr QSize kKnobSize{33, 31};
inline constexpr int kCaptionHeight = 10;
inline constexpr int kDisplayHeight = 13;
/// A dial with its caption above and its display below.
inline constexpr QSize kDialCell{44, kCaptionHeight + kKnobSize.height() + kDisplayHeight};
/// The buttons in a section's title line, and the first line under it.
inline constexpr int kHeaderY = 3;
inline constexpr int kBodyY = 19;

void setTextColour(QWidget* widget, const QColor& colour);

template <typename Widget>
Widget* add(QWidget* parent, const QString& name, const QRect& place)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

QLabel* addCaption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                   Qt::Alignment alignment = Qt::AlignCenter);

/// Shows the control's text in the display, and hands it the numbers typed there.
template <typename Control>
void linkDisplay(Control* control, CLabelDisplay* display)
{
    QObject::connect(control, &Control::textualValueChange, display, &CLabelDisplay::setText);
    QObject::connect(display, &CLabelDisplay::valueChanged, control, &Control::acceptNum);
}

/// Whether a second click puts a selector out, which writes 0.
enum class Release { ByAnother, ByItself };

using ButtonRow = std::array<COnOffButton*, 8>;

struct DialRow {
    QString name;
    QString address;
    Table::Id table;
    QString caption;
    const char* image;
};

struct DialCell {
    CDial* dial = nullptr;
    CLabelDisplay* display = nullptr;
    QLabel* caption = nullptr; ///< null for a row without caption
};

/// The grid that a popup opens. A table gives its labels, unless it is Table::Decimal.
struct PopupGrid {
    int columns;
    int labelWidth;
    Table::Id table = Table::Decimal;
};

CPopup* addPopup(QWidget* parent, const QString& name, const QRect& place, PopupGrid grid, const QString& text,
                 const QString& address = {});

/// The builders of the widgets that show images. All images of a form have the form's prefix in common, which the
/// builder is given once: `image` is the part of a name between the prefix and ".png". A form may derive from it.
class Builder {
public:
    explicit Builder(QString imagePrefix) : m_imagePrefix(std::move(imagePrefix)) {}

    QPixmap loadImage(const QString& image) const;

    /// Gives a button a strip of on, off, pressed and disabled.
    void dressButton(COnOffButton* button, const QString& image, int rows = 4) const;
    COnOffButton* addSwitch(QWidget* parent, const QString& name, QPoint place, const QString& image,
                            const QString& address = {}) const;
    /// A switch that is greyed instead of hidden on the channels that lack its parameter.
    COnOffButton* addLastingSwitch(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                   const QString& address) const;
    COnOffButton* addPushButton(QWidget* parent, const QString& name, QPoint place, const QString& image) const;
    /// One of several buttons on a parameter: lit while that holds `value`.
    COnOffButton* addSelector(QWidget* parent, const QString& name, QPoint place, const QString& image,
                              const QString& address, int value, Release release = Release::ByAnother) const;
    /// Switches numbered from 1, which stands for "%1" in `name` and `image`.
    ButtonRow addNumberedSwitches(QWidget* parent, const QString& name, QPoint place, const QString& image) const;
    /// A captioned frame of eight selectors for a link-group parameter.
    std::pair<QFrame*, ButtonRow> addLinkGroup(QWidget* parent, const QString& groupName, const QString& buttonName,
                                               QPoint place, const QString& image, const QString& address) const;

    /// Gives a dial its knob's strip (addons/common/KnobStrip.h) and its table.
    void dressDial(CDial* dial, const QString& image, Table::Id table) const;
    /// A value in the well "well_<width>", which takes typed numbers.
    CLabelDisplay* addDisplay(QWidget* parent, const QString& name, const QRect& place) const;

    /// A dial with its display, named "<name>Display", wherever that is wanted.
    DialCell addDial(QWidget* parent, const DialRow& row, QPoint knob, const QRect& display) const;
    /// A dial between its caption and its display.
    DialCell addDialCell(QWidget* parent, const DialRow& row, QPoint place, int width = kDialCell.width()) const;
    std::vector<DialCell> addDialRow(QWidget* parent, std::span<const DialRow> rows, QPoint place, int pitch) const;

    StateDisplayWidget* addStateDisplay(QWidget* parent, const QString& name, QPoint place, const QString& image,
                                        int states, const QString& address = {}) const;
    /// Its unlit picture is "<image>_unlit".
    CMeter* addMeter(QWidget* parent, const QString& name, QPoint place, const QString& image,
                     CMeter::EMeterSelector kind, const QString& address) const;

private:
    QString m_imagePrefix;
};

} // namespace Form
