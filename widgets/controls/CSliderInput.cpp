// How a CSlider answers the mouse, the wheel and the keys.

#include "memapi/TMemProxy.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/CSlider.h"
#include "widgets/controls/EditorFocus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 100;

} // namespace

// The cast looks at the object's real type, so it succeeds for a subclass that also derives from
// TMemProxy. Such a slider does not page on a click beside its thumb, and its drag has no distance
// limit.
bool CSlider::isBoundControl() const
{
    return dynamic_cast<const TMemProxy*>(this) != nullptr;
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    // Ends a drag or paging that another button still holds, so that m_startValue is taken after
    // that drag has written its value.
    resetState();
    m_startValue = m_sliderValue;
    // A count, not a flag: a second button pressed during the first adds one, and closeDisplay()
    // gives each begin its own end.
    ++m_openDisplays;
    onMissedRelease(*this, [this] { abandonPress(); });
    emit alternativeDisplayBegin();
    valueChange();

    const QRect thumb = sliderRect();
    const int pointer = along(event->pos());
    const bool before = pointer < along(thumb.topLeft());
    const bool after = pointer > along(thumb.bottomRight());
    if (thumb.contains(event->pos())) {
        m_state = State::Dragging;
        // Keeps the grabbed point under the pointer: with the thumb at 40 and a press at 46 the
        // offset is 6, and a move to 56 asks for position 50.
        m_clickOffset = pointer - m_position;
        emit sliderPressed();
    } else if (event->button() == Qt::MiddleButton) {
        m_state = State::Dragging;
        m_clickOffset = getSlideLength() / 2;
        moveSlider(pointer - m_clickOffset);
    } else if (event->button() == Qt::LeftButton && (before || after) && !isBoundControl()) {
        // Beyond the thumb means up, or down if the slider is mirrored. A press off the thumb only
        // across the axis is neither before nor after it and starts nothing.
        startPaging(after != isMirrored() ? State::TimingUp : State::TimingDown);
    }
}

void CSlider::startPaging(State direction)
{
    if (!m_repeatTimer) {
        m_repeatTimer = new QTimer(this);
        connect(m_repeatTimer, &QTimer::timeout, this, &CSlider::repeatTimeout);
    }
    m_state = direction;
    // The first step comes at once, the second after 300 ms, and repeatTimeout() then shortens the
    // wait to 100 ms. The timer starts before the step, so a resetState() set off by that step
    // still stops it.
    m_repeatTimer->start(kFirstRepeatMs);
    m_state == State::TimingUp ? addStep() : subtractStep();
}

void CSlider::repeatTimeout()
{
    m_repeatTimer->setInterval(kRepeatMs);
    m_state == State::TimingUp ? addStep() : subtractStep();
}

bool CSlider::isWithinDragDistance(QPoint pointer) const
{
    const int reach = style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, this);
    if (reach < 0)
        return true;
    // With a reach of 30, a horizontal slider accepts the pointer 30 pixels past either end, 20
    // above and 70 below; an upright one takes 20 to the left and 70 to the right.
    const int before = 2 * reach / 3;
    const int after = 3 * reach - before;
    const QMargins zone =
        isHorizontal() ? QMargins(reach, before, reach, after) : QMargins(before, reach, after, reach);
    return (rect() + zone).contains(pointer);
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_state != State::Dragging)
        return;
    // Too far away, the thumb returns to its value at the press. The state stays Dragging, so
    // coming back within reach resumes the drag.
    if (isBoundControl() || isWithinDragDistance(event->pos()))
        moveSlider(along(event->pos()) - m_clickOffset);
    else
        moveSlider(positionFromValue(m_startValue));
}

void CSlider::moveSlider(int position)
{
    position = std::clamp(position, 0, std::max(available(), 0));
    const int newValue = valueAtPosition(position);
    const bool snaps = style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this) != 0;
    moveThumb(snaps ? positionFromValue(newValue) : position);
    if (std::exchange(m_sliderValue, newValue) != newValue)
        emit sliderMoved(newValue);
    // Without tracking, the value waits until resetState() writes it at the release.
    if (m_tracking)
        setValue(m_sliderValue);
}

int CSlider::valueAtPosition(int position) const
{
    // Where fewer pixels than values are, a pixel stands for several values: a thumb that stands where its value puts
    // it keeps that value. Read back from the pixel, a click on the thumb moved a gain of -1.0 dB to -0.9 dB.
    return position == positionFromValue(m_sliderValue) ? m_sliderValue : valueFromPosition(position);
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    resetState();
    closeDisplay();
}

void CSlider::abandonPress()
{
    // Not left to resetState(), which would write: the thumb may stand for somebody else's change by now.
    if (std::exchange(m_state, State::Idle) == State::Dragging)
        emit sliderReleased();
    resetState();
    closeDisplay();
}

void CSlider::closeDisplay()
{
    // The second half of a double click may be a release without a press.
    if (m_openDisplays > 0) {
        --m_openDisplays;
        emit alternativeDisplayEnd();
    }
}

void CSlider::resetState()
{
    if (m_repeatTimer)
        m_repeatTimer->stop();
    // The state turns Idle before setValue(), so a receiver that leads back here finds no drag to
    // end twice.
    if (std::exchange(m_state, State::Idle) == State::Dragging) {
        setValue(valueAtPosition(m_position));
        emit sliderReleased();
    }
}

void CSlider::wheelEvent(QWheelEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    const int64_t delta = m_horDir ? event->angleDelta().y() : -event->angleDelta().y();
    // A fine turn of 15 units with a step of 10 gives 1; with a step of 4 it gives 0 and is
    // dropped, as no remainder is kept.
    const int64_t change = delta * std::max(lineStep(), pageStep()) / QWheelEvent::DefaultDeltasPerStep;
    if (change == 0)
        return;
    const auto flipped = [this](int number) { return applyFlipedTransformation(number, minValue(), maxValue()); };
    setValue(flipped(bound(flipped(value()) + change)));
    focusEditorWindow(this);
}

// Unless the style is sloppy, only the arrow keys along the slider's own axis count. Home goes to
// the minimum when m_horDir is set and to the maximum otherwise; End does the reverse.
void CSlider::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this) != 0;
    const bool takesSideways = sloppy || isHorizontal();
    const bool takesUpright = sloppy || !isHorizontal();

    if ((key == Qt::Key_Right && takesSideways) || (key == Qt::Key_Up && takesUpright))
        addLine();
    else if ((key == Qt::Key_Left && takesSideways) || (key == Qt::Key_Down && takesUpright))
        subtractLine();
    else if (key == Qt::Key_PageUp)
        addPage();
    else if (key == Qt::Key_PageDown)
        subtractPage();
    else if (key == Qt::Key_Home || key == Qt::Key_End)
        setValue((key == Qt::Key_Home) == m_horDir ? minValue() : maxValue());
    else
        event->ignore();
}
