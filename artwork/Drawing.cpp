/*
 * Mixes colours, fills rounded shapes and builds strips of equal cells. paintCells() owns the
 * image and the painter set-up, and the function passed to it draws one cell without knowing where
 * in the strip it lies.
 */
#include "artwork/Drawing.h"

#include "utilities/Theme.h"

namespace Artwork {

QColor blend(const QColor& from, const QColor& to, float share)
{
    // Alpha is not mixed: the result is opaque even when one end is transparent.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor unlit(const QColor& colour)
{
    constexpr float kGlow = 0.14F;
    return blend(Theme::kWell, colour, kGlow);
}

QBrush shading(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

void fillRounded(QPainter& painter, const QRectF& rect, const QBrush& brush, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void fillEdged(QPainter& painter, const QRectF& rect, const QBrush& face, const QBrush& edge, qreal radius)
{
    fillRounded(painter, rect, edge, radius);
    // The face covers all but the outer pixel of the edge, and its smaller radius keeps the two
    // curves parallel.
    fillRounded(painter, rect.adjusted(1, 1, -1, -1), face, radius - 1);
}

QImage paintCells(const Row& row, qsizetype count, const CellFunction& drawCell)
{
    if (count < 1)
        fail("it has no cells");
    const QRect cell(QPoint(), row.size());
    QImage image(cell.width(), cell.height() * int(count), QImage::Format_ARGB32_Premultiplied);
    image.fill(row.colour("ground", Theme::kPanel));
    for (int index = 0; index < count; ++index) {
        // A new painter for each cell keeps offsets from adding up and pens or clips from leaking
        // into the next. With cells 20 high, index 2 starts at row 40.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, index * cell.height());
        painter.setClipRect(cell);
        drawCell(painter, cell, index);
    }
    return image;
}

} // namespace Artwork
