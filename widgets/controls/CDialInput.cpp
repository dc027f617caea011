// How a CDial answers the mouse, the wheel and the keys.

#include "widgets/controls/CDial.h"
#include "widgets/controls/EditorFocus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEndStop = TCircularTrace::kEndStop;
/// In vertical mode no range takes a longer drag than this.
constexpr int kLongestDragPixels = 128;

/// A dial with this table holds a delay in samples, and steps it by tenths of a second. The console's
/// Table::GeqGain has the same id, so that table is for faders only.
constexpr int kSampleDelayTable = -7;
constexpr int kDelayStepMs = 100;
constexpr int kMsPerSecond = 1000;

int64_t steppedDelay(int64_t samples, int64_t sampleRate, int steps)
{
    // Rounds to the nearest tenth of a second before stepping. At 48000 Hz, 12000 samples are 250
    // ms, which rounds to step 3; one step up gives 400 ms, or 19200 samples.
    const int64_t ms = samples * kMsPerSecond / sampleRate;
    const int64_t nearestStep = (ms + kDelayStepMs / 2) / kDelayStepMs;
    return (nearestStep + steps) * kDelayStepMs * sampleRate / kMsPerSecond;
}

} // namespace

void CDial::setBoundedValue(int64_t newValue)
{
    // Clamps in 64 bits before narrowing, so a sum beyond the range of int stops at the end of the
    // dial instead of wrapping.
    setValue(int(std::clamp<int64_t>(newValue, minimum(), maximum())));
}

void CDial::stepBy(int steps)
{
    if (m_tableId != kSampleDelayTable)
        setBoundedValue(int64_t(value()) + steps);
    else if (const int sampleRate = memAPI() ? memAPI()->MAPI_sampleRate(nullptr) : 0; sampleRate > 0)
        setBoundedValue(steppedDelay(value(), sampleRate, steps));
}

void CDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    // Maps the range onto the angles from -kEndStop to kEndStop: three quarters of the way up
    // gives half of kEndStop. An empty range starts at the lower stop.
    const double travelled = span() == 0 ? 0 : (double(value()) - minimum()) / double(span());
    m_trace = {mapToGlobal(QPoint(width() / 2, height() / 2)), event->globalPosition(), (2 * travelled - 1) * kEndStop};
    m_drag = Drag::Pressed;
    emit dialPressed();
}

void CDial::mouseMoveEvent(QMouseEvent* event)
{
    // A move without the left button ends the drag, even if no release arrived.
    if (!(event->buttons() & Qt::LeftButton))
        m_drag = Drag::None;
    if (m_drag == Drag::None)
        return;
    if (m_drag == Drag::Pressed) {
        m_drag = Drag::Tracking;
        // Sets the reference point, so in vertical mode the first move changes nothing.
        m_lastPointer = event->pos();
        emit dialPressed();
    }
    followPointer(*event);
    emit dialMoved(value());
}

void CDial::followPointer(const QMouseEvent& event)
{
    if (s_verticalMode) {
        const QPoint moved = event.pos() - std::exchange(m_lastPointer, event.pos());
        // A span of 1000 moves by 78 for 10 pixels, and 128 pixels cover it all. A span below 128
        // moves by one for each pixel. Since y grows downwards, it is subtracted.
        const int64_t scale = std::max<int64_t>(span(), kLongestDragPixels);
        setBoundedValue(value() + scale * (moved.x() - moved.y()) / kLongestDragPixels);
    } else {
        // Reverses the mapping made at the press: half of kEndStop becomes 0.75 of the span.
        const double travelled = (m_trace.moveTo(event.globalPosition()) + kEndStop) / (2 * kEndStop);
        setBoundedValue(minimum() + std::llround(travelled * double(span())));
    }
}

void CDial::mouseReleaseEvent(QMouseEvent* event)
{
    // A release whose press started no drag stays silent.
    if (event->button() == Qt::LeftButton && std::exchange(m_drag, Drag::None) != Drag::None)
        emit dialReleased();
}

void CDial::wheelEvent(QWheelEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // One notch is 120 units of angle and moves the value by one.
    setBoundedValue(int64_t(value()) + event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    focusEditorWindow(this);
    event->accept();
}

void CDial::keyPressEvent(QKeyEvent* event)
{
    // These keys go through stepBy(), so that they respect the delay table; QDial would step the
    // plain value.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return subtractLine();
    case Qt::Key_Right:
    case Qt::Key_Up:
        return addLine();
    case Qt::Key_PageUp:
        return addPage();
    case Qt::Key_PageDown:
        return subtractPage();
    default:
        return QDial::keyPressEvent(event);
    }
}
