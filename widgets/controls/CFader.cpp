/*
 * Joins a slider to one console parameter, with the console's own law for the thumb's travel where
 * there is one. Console values enter through showValue(); valueChange() writes the value back and
 * publishes its text. positionFromValue() and valueFromPosition() are inverses and must be changed
 * together, or a dragged thumb would not stay where it was put.
 */
#include "widgets/controls/CFader.h"

#include "memapi/ValueTable.h"
#include "widgets/controls/TypedNumber.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kUnboundMaximum = 1023;
constexpr int kPageStep = 10;
constexpr int kMaxThumbs = 31;
constexpr int kDeferredTextMs = 50;

} // namespace

CFader::CFader(QWidget* parent, const char* name)
    : CSlider(0, kUnboundMaximum, kPageStep, 0, Qt::Vertical, parent, name),
      TBoundControl(this, {.takesRange = true, .lastOperation = kResetToAltDefault}), m_tableId(Table::ReleaseTime)
{
    setFocusPolicy(Qt::WheelFocus);
}

void CFader::connectMemAPI()
{
    // Set before the base call, so that a value arriving during it already counts as the first.
    m_awaitsFirstValue = true;
    TBoundControl::connectMemAPI();
}

void CFader::showValue(int newValue, int, uint32_t)
{
    // The flag is cleared whichever branch follows, so a later repeat of the same value does
    // nothing.
    const bool first = std::exchange(m_awaitsFirstValue, false);
    if (newValue != value()) {
        setValue(newValue);
    } else if (first) {
        // The value stays, but its place and its text are now the console's.
        placeThumb();
        emit_textualValueChange();
    }
}

void CFader::valueChange()
{
    CSlider::valueChange();
    if (!isBound())
        return;
    writeBack(value());
    // The delayed call reads the value when it runs, so it publishes the latest one. The timer
    // dies with the fader.
    if (signalsBlocked())
        QTimer::singleShot(kDeferredTextMs, this, &CFader::emit_textualValueChange);
    else
        emit_textualValueChange();
}

void CFader::emit_textualValueChange()
{
    QString text;
    if (isBound())
        memAPI()->MAPI_valueToText(channel + rangeStart, m_tableId, &text, nullptr, value(), 0, 0, 0);
    else
        text = QString::number(value());
    emit textualValueChange(text);
}

void CFader::acceptNum(double number)
{
    // No result means that the number was not accepted, and the fader stays as it is.
    if (const auto typed = typedValueWithUndo(*this, m_tableId, number))
        setValue(*typed);
}

int CFader::applyFlipedTransformation(int value, int min, int max) const
{
    // Mirrors within the range: 100 in 0 to 1023 becomes 923, and a second pass restores it. The
    // sum is made in 64 bits because min + max may overflow an int.
    return m_flipValues ? int(int64_t(min) + max - value) : value;
}

int CFader::positionFromValue(int value) const
{
    const int travel = available();
    // The variable enters the call holding the travel and returns with the position. If the
    // console gives no answer, the slider's own mapping is used, with the value mirrored instead
    // of the position.
    int position = travel;
    if (followsConsoleLaw() && memAPI()->MAPI_positionFromValue(&position, element, parameter, value) == S_OK)
        return applyFlipedTransformation(position, 0, travel);
    return CSlider::positionFromValue(applyFlipedTransformation(value, minValue(), maxValue()));
}

int CFader::valueFromPosition(int position) const
{
    int result = available();
    // The console's law needs the position mirrored beforehand, while the fallback starts from the
    // raw position and mirrors the resulting value.
    const int fromMinimum = applyFlipedTransformation(position, 0, result);
    if (followsConsoleLaw() && memAPI()->MAPI_valueFromPosition(&result, element, parameter, fromMinimum) == S_OK)
        return result;
    return applyFlipedTransformation(CSlider::valueFromPosition(position), minValue(), maxValue());
}

QRect CFader::sliderRect() const
{
    if (m_thumbs.isNull())
        return CSlider::sliderRect();
    return {isHorizontal() ? QPoint(sliderPosition(), 0) : QPoint(0, sliderPosition()), m_thumbs.cellSize()};
}

void CFader::setThumbs(TImageStrip thumbs)
{
    m_thumbs = std::move(thumbs);
    // sliderRect() now takes its size from the new cells, so the thumb is placed again.
    placeThumb();
    update();
}

void CFader::setnSubImages(int rows)
{
    // Keeps the low five bits, so counts up to 31 pass unchanged.
    setThumbs({thumbImage(), rows & kMaxThumbs});
}

void CFader::setFlipValues(bool flip)
{
    m_flipValues = flip;
    // The value stays the same; only its place on the track changes.
    placeThumb();
}

void CFader::useDisabledImage(bool use)
{
    if (std::exchange(m_useDisabledImage, use) != use)
        update(sliderRect());
}

void CFader::setPixmap(const QPixmap& background)
{
    m_background = background;
    update();
}

bool CFader::event(QEvent* event)
{
    // Qt polishes a widget before it is first shown, so the thumb and text are set before the
    // first paint.
    if (event->type() == QEvent::Polish) {
        placeThumb();
        emit_textualValueChange();
    }
    return CSlider::event(event);
}

void CFader::repaintScreenPrimitive(QPainter& painter)
{
    painter.drawPixmap(0, 0, m_background);
    // The last row is the disabled picture. With a single row both cases draw row 0.
    if (!m_thumbs.isNull())
        m_thumbs.draw(painter, sliderRect().topLeft(), isEnabled() && !m_useDisabledImage ? 0 : nSubImages() - 1);
}

void CFader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}
