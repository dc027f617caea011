/*
 * Draws a label's background, frame and text itself, with QLabel as the store of the text.
 * altDisplayBegin() saves the present text and altDisplayEnd() starts a timer that brings it back;
 * a depth counter keeps nested pairs from saving or restoring too early. A typed number goes out
 * through valueChanged() and leaves the text alone.
 */
#include "widgets/controls/CLabelDisplay.h"

#include "utilities/Threads.h"
#include "utilities/ValueText.h"
#include "widgets/controls/TypedNumber.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kAlternativeHoldMs = 700;
constexpr int kUnitLength = 2;
constexpr QColor kDisabledBackground{52, 54, 63};
constexpr QColor kDisabledText{128, 128, 128};

} // namespace

CLabelDisplay::CLabelDisplay(QWidget* parent, const char* name) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::ClickFocus);
    setTextFormat(Qt::PlainText);
}

void CLabelDisplay::setText(const QString& text)
{
    // A QLabel that can take the focus would build a text document of 10 KB, which this one never draws.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    setFocusPolicy(policy);
}

void CLabelDisplay::setTextNoUnit(const QString& text)
{
    // "-12dB" becomes "-12". A text of one character stays whole, and one of exactly two becomes
    // empty.
    setText(text.size() < kUnitLength ? text : text.chopped(kUnitLength));
}

void CLabelDisplay::setLastingText(const QString& text)
{
    m_normalText = text;
    setText(text);
}

void CLabelDisplay::altDisplayBegin()
{
    // The outermost call alone saves the text, since a nested one would save a passing text. Off
    // the main thread the depth stays untouched, here and in altDisplayEnd().
    if (NS_Utilities::mainThreadRunning() && m_alternativeDepth++ == 0)
        m_normalText = text();
}

void CLabelDisplay::altDisplayEnd()
{
    // The depth falls when the timer fires, not here. A begin 300 ms after an end thus raises it
    // from 1 to 2 and keeps the saved text; the timer then takes it back to 1, and nothing is
    // restored yet.
    if (NS_Utilities::mainThreadRunning() && m_alternativeDepth > 0)
        QTimer::singleShot(kAlternativeHoldMs, this, &CLabelDisplay::handle_altDisplayEnd);
}

void CLabelDisplay::handle_altDisplayEnd()
{
    if (m_alternativeDepth > 0 && --m_alternativeDepth == 0)
        setText(m_normalText);
}

bool CLabelDisplay::event(QEvent* event)
{
    // All that QLabel adds to polishing is the text document that setText() avoids.
    return event->type() == QEvent::Polish ? QFrame::event(event) : QLabel::event(event);
}

void CLabelDisplay::mouseDoubleClickEvent(QMouseEvent*)
{
    if (m_editable)
        editNumber(*this, text(), m_editFormat);
}

void CLabelDisplay::acceptNum(double number)
{
    setFocus();
    emit valueChanged(number);
}

void CLabelDisplay::setnSubImages(int rows)
{
    m_strip = {combinedImage(), rows};
    update();
}

void CLabelDisplay::setcombinedImage(const QPixmap& image)
{
    m_strip = {image, nSubImages()};
    update();
}

void CLabelDisplay::setGreyOnDisable(bool grey)
{
    m_greyOnDisable = grey;
    update();
}

void CLabelDisplay::setDisabledText(const QString& text)
{
    m_disabledText = text;
    update();
}

void CLabelDisplay::updateErasePixmap(const QPixmap* background)
{
    m_givenBackground = background ? *background : QPixmap();
    update();
}

void CLabelDisplay::repaintScreenPrimitive(QPainter& painter)
{
    // A given background goes before the strip, and the strip before a plain colour. A disabled
    // label with a one-row strip has no picture for that state and gets the dark fill.
    if (!m_givenBackground.isNull())
        painter.drawPixmap(0, 0, m_givenBackground);
    else if (!m_strip.isNull() && (isEnabled() || nSubImages() > 1))
        m_strip.draw(painter, {}, isEnabled() ? 0 : nSubImages() - 1);
    else if (isEnabled())
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    else
        painter.fillRect(rect(), kDisabledBackground);

    drawFrame(&painter);
    if (!isEnabled() && !m_greyOnDisable && m_disabledText.isEmpty())
        return;
    painter.setPen(isEnabled() ? palette().color(foregroundRole()) : kDisabledText);
    // With greyOnDisable set, the label's own text wins over m_disabledText.
    const QString shown = isEnabled() || m_greyOnDisable ? text() : m_disabledText;
    Theme::drawLine(painter, QRectF(contentsRect().marginsRemoved(QMargins() + margin())), int(alignment()), shown);
}

void CLabelDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}
