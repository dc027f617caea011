/*
 * Shows a dial's value in a small label that ignores the mouse. The dial sends each new text to
 * showText(), which also fits the size, and calls popUpBelow() when the pointer enters.
 */
#include "widgets/controls/CDialTip.h"

#include "utilities/ValueText.h"

#include <QPainter>

namespace {

constexpr QColor kYellow{255, 255, 60};
constexpr QSize kPadding{2, 2};

} // namespace

CDialTip::CDialTip(const QWidget& dial) : QLabel(dial.parentWidget())
{
    QPalette colours;
    colours.setColor(QPalette::Window, kYellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // It overlaps the dial's last row, where it would take the pointer from the dial and flicker.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has no area until showText() gives it one.
    setGeometry({dial.geometry().bottomLeft(), QSize(0, 0)});
    hide();
}

void CDialTip::showText(const QString& text)
{
    resize(QSize(qCeil(Theme::lineWidth(font(), text)), fontMetrics().height()) + kPadding);
    setText(text);
}

void CDialTip::popUpBelow(const QWidget& dial)
{
    // Takes the place anew, since the dial may have moved, and rises above its siblings.
    move(dial.geometry().bottomLeft());
    show();
    raise();
}

void CDialTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    Theme::drawLine(painter, contentsRect(), int(alignment()), text());
}
