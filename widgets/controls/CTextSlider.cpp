/*
 * Shows a value as text and changes it by dragging, clicking, typing, the wheel or the keys.
 * valueChange() writes the value to memory, renews the text and emits valueChanged(). The mouse
 * handlers share m_drag: a press fills it, a release takes it out, and a missed release or a
 * change of the enabled state drops it.
 */
#include "widgets/controls/CTextSlider.h"

#include "memapi/MemoryAccess.h"
#include "utilities/ValueText.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/EditorFocus.h"
#include "widgets/controls/StepCursor.h"
#include "widgets/controls/TextFace.h"
#include "widgets/controls/TypedNumber.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize kSizeHint{33, 14};
constexpr int kPixelsPerStep = 2;
constexpr double kMillisecondsPerSecond = 1000.0;
/// 0.29 * 100 is a hair below 29, which must not be cut to 28.
constexpr double kTruncationTolerance = 1e-6;

/// How many values a drag covers in one step: wide ranges go faster.
int dragGain(int64_t span)
{
    constexpr int kMediumSpan = 127;
    constexpr int kWideSpan = 1000;
    // A span of 126 moves by 1, one of 127 by 10 and one of 1000 by 100.
    return span < kMediumSpan ? 1 : span < kWideSpan ? 10 : 100;
}

/// Rounds a count of samples to tenths of a millisecond, adds `step` of them and gives samples again.
int64_t steppedSamples(int64_t samples, int step, int sampleRate)
{
    constexpr int kTenthsPerSecond = 10000;
    constexpr int kHundred = 100;
    const int samplesPerHundredTenths = sampleRate / kHundred;
    if (samplesPerHundredTenths == 0)
        return samples;
    // At 48000 Hz, 480 samples are 100 tenths, and one step up gives 484.8, cut to 484. These
    // round to 101 tenths, so a step down returns to 480. Without the rounding they would count as
    // 100 and end at 475.
    const int64_t tenths = (samples * kTenthsPerSecond / samplesPerHundredTenths + kHundred / 2) / kHundred;
    return sampleRate * (tenths + step) / kTenthsPerSecond;
}

int yOf(const QMouseEvent* event)
{
    return event->position().toPoint().y();
}

} // namespace

CTextSlider::CTextSlider(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), TBoundControl(this, {.takesRange = true})
{
    setObjectName(name);
    setFocusPolicy(Qt::WheelFocus);
}

CTextSlider::CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget* parent, const char* name)
    : CTextSlider(parent, name)
{
    setRange(minValue, maxValue);
    setPageStep(pageStep);
    directSetValue(value);
}

QSize CTextSlider::sizeHint() const
{
    return kSizeHint;
}

void CTextSlider::setClickStepping(bool on)
{
    m_clickStepping = on;
    // Without tracking, Qt reports moves only while a button is down, and the arrow could not
    // follow the pointer.
    if (on)
        setMouseTracking(true);
}

void CTextSlider::process(const uint8_t* data, int operation, uint32_t extra)
{
    TBoundControl::process(data, operation, extra);
}

void CTextSlider::showValue(int newValue, int, uint32_t)
{
    // The first value may equal the one that the slider was made with, and still needs its text.
    bound(newValue) == value() ? refreshText() : setValue(newValue);
}

void CTextSlider::forceUpdate()
{
    if (!memAPI())
        return;
    process(nullptr, kValueChanged, 0);
    refreshText();
}

void CTextSlider::valueChange()
{
    // If writeBack() returns true the value is read back, so that receivers of valueChanged() get
    // what memory holds, even where it differs from value().
    const int stored = writeBack(value()) ? readValue(*memAPI(), address()) : value();
    refreshText();
    emit valueChanged(stored);
}

void CTextSlider::refreshText()
{
    stringForValue(value(), m_valueText);
    update();
}

// Tries the lookup, the match label, the table and the format, in this order. The old text stays
// if the lookup declines, if there is no memAPI() or if no positive divisor is found.
void CTextSlider::stringForValue(int value, QString& out) const
{
    QString text;
    if (m_lookup) {
        if (m_lookup(text, value))
            out = text;
    } else if (!memAPI()) {
        return;
    } else if (!m_matchLabel.isEmpty() && value == m_matchValue) {
        out = m_matchLabel;
    } else if (m_useTableId) {
        memAPI()->MAPI_valueToText(channel + rangeStart, m_tableId, &text, nullptr, value, 0, element, parameter);
        out = text;
    } else if (const int divisor = m_rangeDiv > 0 ? m_rangeDiv : memAPI()->MAPI_sampleRate(nullptr); divisor > 0) {
        // The joined labels form a printf format for one double, so a literal percent sign in them
        // must be doubled. With a divisor of 10 and "%.1f dB", 25 reads 2.5 dB.
        out = QString::asprintf(qUtf8Printable(m_formatLabel + m_valueLabel), double(value) / divisor);
    }
}

void CTextSlider::acceptNum(double number)
{
    if (!memAPI() || !std::isfinite(number))
        return;
    setFocus();
    if (m_useTableId) {
        setValue(typedValue(*this, m_tableId, number).value_or(value()));
        return;
    }
    const double scale = m_rangeDiv > 0 ? m_rangeDiv : memAPI()->MAPI_sampleRate(nullptr) / kMillisecondsPerSecond;
    const double scaled = number * scale + std::copysign(kTruncationTolerance, number);
    // Clamped while still a double, since converting one beyond the range of int is undefined; NaN
    // would slip through the clamp and is turned away above. The conversion cuts toward zero,
    // which is why the tolerance takes the number's sign.
    setValue(int(std::clamp<double>(scaled, minValue(), maxValue())));
}

bool CTextSlider::countsSamples() const
{
    return memAPI() && !m_lookup && !m_useTableId && m_rangeDiv <= 0;
}

void CTextSlider::stepPage(int step)
{
    // A time in tenths of a second or a frequency from a table is no number of samples: paged as one, it jumped by an
    // amount that hung on the sampling rate, and a page down did not undo a page up.
    const int64_t present = value();
    setValue(
        bound(countsSamples() ? steppedSamples(present, step, memAPI()->MAPI_sampleRate(nullptr)) : present + step));
}

void CTextSlider::repaintScreenPrimitive(QPainter& painter)
{
    // Background and text take the active colours in any state, so a disabled slider turns grey
    // only if m_greyOnDisable is set.
    painter.fillRect(rect(), palette().color(QPalette::Active, backgroundRole()));
    const bool grey = m_greyOnDisable && !isEnabled();
    painter.setPen(grey ? kDisabledTextColour : palette().color(QPalette::Active, foregroundRole()));
    Theme::drawLine(painter, rect(), Qt::AlignCenter, m_valueText);
    if (m_enableFocusRect)
        drawFocusRect(painter, *this);
}

bool CTextSlider::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        refreshText();
    else if (event->type() == QEvent::EnabledChange)
        m_drag.reset(); // A disabled widget never hears of the release.
    return QWidget::event(event);
}

void CTextSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

int CTextSlider::draggedValue(const Drag& drag, int y) const
{
    // Counted from the press, so that rounding does not add up over many moves. From y = 50 to y =
    // 43 is 7 pixels or 3 steps: a base value of 20 becomes 23 at a gain of 1 and 50 at a gain of
    // 10.
    const int64_t steps = (drag.pressY - y) / kPixelsPerStep;
    return bound(drag.baseValue + steps * (drag.fine ? 1 : dragGain(int64_t(maxValue()) - minValue())));
}

void CTextSlider::showArrow(bool up)
{
    if (m_clickStepping && std::exchange(m_arrowPointsUp, up) != up)
        setCursor(stepCursor(up ? Qt::UpArrow : Qt::DownArrow));
}

void CTextSlider::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a drag must not replace its starting point.
    if (m_drag)
        return;
    m_drag = Drag{value(), yOf(event), yOf(event), event->modifiers().testFlag(Qt::ShiftModifier)};
    onMissedRelease(*this, [this] {
        // The release handler empties m_drag as well, so only one of the two emits dialReleased()
        // for a press.
        if (std::exchange(m_drag, std::nullopt))
            emit dialReleased();
    });
    emit dialPressed();
}

void CTextSlider::mouseMoveEvent(QMouseEvent* event)
{
    const int y = yOf(event);
    if (!m_drag) {
        showArrow(y <= height() / 2);
    } else if (m_tracking && event->buttons().testFlag(Qt::LeftButton)) {
        // Compared with the height at the last move: from 40 to 37 points up, and so does no
        // change.
        showArrow(y <= std::exchange(m_drag->lastY, y));
        setValue(draggedValue(*m_drag, y));
        emit dialMoved(value());
    }
}

void CTextSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken out first, so that receivers of the signals below find the drag already ended.
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (!drag)
        return;
    const int y = yOf(event);
    setValue(draggedValue(*drag, y));
    emit dialReleased();
    // At the height of the press the drag amounts to no steps, so this counts as a click: one line
    // up in the upper half, one down in the lower.
    if (m_clickStepping && y == drag->pressY)
        y > height() / 2 ? subtractLine() : addLine();
}

void CTextSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default handler passes a double click on to mousePressEvent(), so in a slider that is
    // not editable it starts a drag.
    if (m_editable)
        editNumber(*this, m_valueText, m_editFormat);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void CTextSlider::wheelEvent(QWheelEvent* event)
{
    // A full notch is one step; a smaller turn is cut to 0 and not saved up.
    setValue(bound(int64_t(value()) + event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep));
    focusEditorWindow(this);
}

void CTextSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        return setValue(minValue());
    case Qt::Key_End:
        return setValue(maxValue());
    case Qt::Key_Up:
        return addLine();
    case Qt::Key_Down:
        return subtractLine();
    case Qt::Key_PageUp:
        return addPage();
    case Qt::Key_PageDown:
        return subtractPage();
    default:
        event->ignore();
    }
}
