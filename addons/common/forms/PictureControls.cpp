/*
 * Builds the picture-drawn controls of a form as children of the given parent, setting name, place
 * and look in one call. Pictures come through the caller's Builder. No memory is passed in, so a
 * control that takes an address has still to be bound by the caller.
 */
#include "addons/common/forms/PictureControls.h"

#include "utilities/Theme.h"
#include "widgets/graphs/CPixmapMeter.h"

namespace Form {
namespace {

/// The cap height of this face is about seven pixels.
constexpr int kValueFont = 10;

} // namespace

// The strip's cells lie one below the other and give the knob its size: a strip of 40 by 1280 with
// 32 positions makes a knob of 40 by 40. `row.positions` must not be 0, since it divides, and a
// height that is no multiple of it loses the remainder.
CDial* addKnob(const Builder& form, QWidget* parent, const KnobRow& row, QPoint place)
{
    const QPixmap strip = form.loadImage(row.image);
    auto* dial = add<CDial>(parent, row.name, {place, QSize(strip.width(), strip.height() / row.positions)});
    dial->setCombinedImage(strip);
    dial->setnSubImages(row.positions);
    dial->setTableId(row.table);
    dial->setFocusPolicy(Qt::ClickFocus);
    dial->setNamedAddress(row.address);
    return dial;
}

CLabelDisplay* addValueLabel(QWidget* parent, const QString& name, const QRect& place, const QColor& text,
                             const QColor& ground)
{
    auto* label = add<CLabelDisplay>(parent, name, place);
    label->setFont(Theme::font(kValueFont));
    label->setAlignment(Qt::AlignCenter);
    // Qt fills a child widget with its Window colour only when this is on; `ground` relies on it.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
    return label;
}

COnOffButton* addButton(const Builder& form, QWidget* parent, const QString& name, QPoint place, const QString& image,
                        int rows, const QString& address)
{
    auto* button = add<COnOffButton>(parent, name, {place, QSize()});
    form.dressButton(button, image, rows);
    button->setNamedAddress(address);
    return button;
}

CPixmapMeter* addPixmapMeter(const Builder& form, QWidget* parent, const MeterRow& row, QPoint place)
{
    auto* meter = add<CPixmapMeter>(parent, row.name, {place, QSize()});
    meter->setCombinedImage(form.loadImage(row.image));
    meter->setnSubImages(row.steps);
    meter->setnImageCategories(row.categories);
    meter->setSubDirection(CPixmapMeter::ColImages);
    meter->setBoundList({});
    meter->setMeterTableId(row.table);
    meter->setNamedAddress(row.address);
    // Called last, once the image, its counts and its direction are set.
    meter->adjustParams();
    return meter;
}

QLabel* addPicture(const Builder& form, QWidget* parent, const QString& name, QPoint place, const QString& image)
{
    const QPixmap picture = form.loadImage(image);
    auto* label = add<QLabel>(parent, name, {place, picture.size()});
    label->setPixmap(picture);
    return label;
}

} // namespace Form
