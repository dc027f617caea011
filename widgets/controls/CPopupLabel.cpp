/*
 * Paints a popup cell as a flat rectangle with left-aligned text, taking both colours from the
 * palette according to the look set last. A click is turned into customClose(), which carries the
 * cell itself.
 */
#include "widgets/controls/CPopupLabel.h"

#include <QPainter>

namespace {

constexpr int kSelectedDarkening = 200;
constexpr int kTextIndent = 3;

struct Colours {
    QColor fill;
    QColor text;
};

Colours coloursOf(CPopupLabel::Look look, const QPalette& palette)
{
    // Naming the Active group keeps the colours the same when the window is inactive or the cell
    // is disabled.
    const auto colour = [&palette](QPalette::ColorRole role) { return palette.color(QPalette::Active, role); };
    switch (look) {
    case CPopupLabel::Look::Hover:
        return {colour(QPalette::Highlight), colour(QPalette::HighlightedText)};
    case CPopupLabel::Look::Selected:
        // A factor of 200 halves the brightness, so a selected cell stands apart from a hovered
        // one.
        return {colour(QPalette::Highlight).darker(kSelectedDarkening), colour(QPalette::BrightText)};
    default:
        return {colour(QPalette::Button), colour(QPalette::ButtonText)};
    }
}

} // namespace

CPopupLabel::CPopupLabel(const QString& label, QWidget* grid) : QPushButton(label, grid)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CPopupLabel::customPressed);
}

void CPopupLabel::setLook(Look look)
{
    if (std::exchange(m_look, look) != look)
        update();
}

void CPopupLabel::paintEvent(QPaintEvent*)
{
    const Colours colours = coloursOf(m_look, palette());
    QPainter painter(this);
    painter.fillRect(rect(), colours.fill);
    painter.setPen(colours.text);
    painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
