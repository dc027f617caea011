/*
 * Keeps a slider's thumb in step with its value and has the style draw it. A new value reaches
 * valueChange(), is turned into a pixel by positionFromValue() and moves the thumb, whose place is
 * held in m_position. styleOption() describes the slider to the style in pixels rather than
 * values, and the thumb's rectangle, its travel and the painting all depend on that description.
 */
#include "widgets/controls/CSlider.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int kThumbsInSizeHint = 4;

} // namespace

CSlider::CSlider(QWidget* parent, const char* name) : CSlider(Qt::Vertical, parent, name) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent, const char* name)
    : QWidget(parent), m_orientation(orientation)
{
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
    const QSizePolicy horizontal(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(isHorizontal() ? horizontal : horizontal.transposed());
    // Setting a policy marks it as the user's own. Clearing the mark lets setOrientation()
    // transpose this default later, while a policy set from outside is left alone.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

CSlider::CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent,
                 const char* name)
    : CSlider(orientation, parent, name)
{
    directSetRange(minValue, maxValue);
    setSteps(1, pageStep);
    directSetValue(value);
    // Set by hand so that valueChange() compares the next value with the real starting one.
    m_sliderValue = this->value();
}

void CSlider::setOrientation(Qt::Orientation orientation)
{
    if (std::exchange(m_orientation, orientation) == orientation)
        return;
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        setSizePolicy(sizePolicy().transposed());
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    placeThumb();
    update();
}

void CSlider::setTickmarks(TickSetting marks)
{
    m_tickmarks = marks;
    update();
}

void CSlider::setTickInterval(int interval)
{
    // An interval of 0, which negative input becomes as well, makes the ticks follow the page
    // step.
    m_tickInterval = std::max(interval, 0);
    update();
}

QStyleOptionSlider CSlider::styleOption() const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.orientation = m_orientation;
    option.state.setFlag(QStyle::State_Horizontal, isHorizontal());
    // m_position is already mirrored for right-to-left layouts, so a style that mirrored it again
    // would undo that.
    option.direction = Qt::LeftToRight;
    option.tickPosition = QSlider::TickPosition(m_tickmarks);
    option.subControls.setFlag(QStyle::SC_SliderTickmarks, m_tickmarks != NoMarks);
    // The law is ours, so the style gets a range of pixels.
    option.maximum = style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, this);
    option.sliderPosition = m_position;
    const int tickStep = m_tickInterval > 0 ? m_tickInterval : pageStep();
    // The interval is the pixel distance from the minimum to one step above it: for 100 to 200, a
    // step of 25 and a travel of 200, a linear law gives 50. The sum is made in 64 bits so that it
    // cannot overflow. The base class's law is named outright because the slider's own asks
    // available(), which calls styleOption() and would recurse without end.
    option.tickInterval = TRangeControl::positionFromValue(bound(int64_t(minValue()) + tickStep), option.maximum);
    return option;
}

QRect CSlider::sliderRect() const
{
    const QStyleOptionSlider option = styleOption();
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int CSlider::getSlideLength() const
{
    return style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
}

int CSlider::getSlideThickness() const
{
    return style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, this);
}

int CSlider::available() const
{
    return styleOption().maximum;
}

QSize CSlider::sizeHint() const
{
    // Sizes are worked out as if lying down and then turned. A thumb 30 long and 20 thick hints at
    // 120 by 20, or 20 by 120 when vertical.
    const QSize horizontal(getSlideLength() * kThumbsInSizeHint, getSlideThickness());
    return isHorizontal() ? horizontal : horizontal.transposed();
}

QSize CSlider::minimumSizeHint() const
{
    const QSize horizontal(getSlideLength(), getSlideThickness());
    return isHorizontal() ? horizontal : horizontal.transposed();
}

int CSlider::positionFromValue(int value) const
{
    const int position = TRangeControl::positionFromValue(value, available());
    // In a mirrored slider with a travel of 200, position 50 becomes 150. valueFromPosition()
    // mirrors back before it applies the law.
    return isMirrored() ? available() - position : position;
}

int CSlider::valueFromPosition(int position) const
{
    return TRangeControl::valueFromPosition(isMirrored() ? available() - position : position, available());
}

void CSlider::moveThumb(int position)
{
    if (position == m_position)
        return;
    // sliderRect() depends on m_position, so it is asked once before and once after the change to
    // repaint both the old and the new place.
    update(sliderRect());
    m_position = position;
    update(sliderRect());
}

void CSlider::valueChange()
{
    // If the thumb already stands for this value it keeps its pixel, which need not be the exact
    // one for the value. The signal goes out in either case.
    if (m_sliderValue != value()) {
        m_sliderValue = value();
        placeThumb();
    }
    emit valueChanged(value());
}

void CSlider::paintEvent(QPaintEvent*)
{
    QStylePainter(this).drawComplexControl(QStyle::CC_Slider, styleOption());
}
