#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "utilities/Theme.h"

#include <QPainterPath>

namespace Artwork {
namespace {

constexpr int kPositions = 61;
/// Angles are in degrees, clockwise from the top.
constexpr qreal kEndAngle = 135;

void drawArc(QPainter& painter, qreal radius, qreal from, qreal to, const QPen& pen)
{
    const QRectF circle(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(circle, 90 - from);
    path.arcTo(circle, 90 - from, from - to);
    painter.strokePath(path, pen);
}

void drawBody(QPainter& painter, qreal radius, const QColor& colour)
{
    const QRectF body(-radius, -radius, 2 * radius, 2 * radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(body.translated(0, 1));
    painter.setBrush(shading(body, colour.lighter(165), colour.darker(140)));
    painter.drawEllipse(body);
    painter.setBrush(shading(body, colour.lighter(125), colour.darker(118)));
    painter.drawEllipse(body.adjusted(1, 1, -1, -1));
}

/// A disabled knob has no angle.
void drawKnob(QPainter& painter, const QRect& cell, const Row& row, std::optional<qreal> angle)
{
    const qreal outerRadius = std::min(cell.width(), cell.height()) / 2.0 - 0.25;
    const qreal arcWidth = std::clamp(outerRadius * 0.2, 2.0, 3.5);
    const qreal arcRadius = outerRadius - arcWidth / 2;
    const qreal bodyRadius = outerRadius - arcWidth - 1.25;

    painter.translate(QRectF(cell).center());
    drawArc(painter, arcRadius, -kEndAngle, kEndAngle, QPen(Theme::kWell, arcWidth, Qt::SolidLine, Qt::RoundCap));
    drawBody(painter, bodyRadius, angle ? Theme::kLine : blend(Theme::kPanel, Theme::kRaised, 0.6F));
    if (!angle) {
        // A dash for the value that there is none of, as a display shows it.
        painter.setPen(QPen(Theme::kDim, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(-bodyRadius * 0.45, 0, bodyRadius * 0.45, 0));
        return;
    }

    // At its origin the arc is a dot, which still tells the knob's colour.
    constexpr qreal kLeastArc = 0.1;
    const qreal origin = row.flag("centred") ? 0 : -kEndAngle;
    drawArc(painter, arcRadius, std::min(origin, *angle) - kLeastArc, std::max(origin, *angle) + kLeastArc,
            QPen(row.colour("colour", Theme::kBlue), arcWidth, Qt::SolidLine, Qt::RoundCap));
    painter.rotate(*angle);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(0, -bodyRadius * 0.35, 0, 1.5 - bodyRadius));
}

QImage paintKnob(const Row& row)
{
    const int positions = row.number("positions", kPositions);
    if (positions < 2)
        fail("a knob needs two positions");
    // A reversed strip begins at the right stop, for a dial whose value falls as it turns clockwise.
    const bool reversed = row.flag("reversed");
    return paintCells(row, positions + row.flag("disabled"), [&](QPainter& painter, const QRect& cell, int index) {
        const int position = reversed ? positions - 1 - index : index;
        const qreal angle = std::lerp(-kEndAngle, kEndAngle, qreal(position) / (positions - 1));
        drawKnob(painter, cell, row, index < positions ? std::optional(angle) : std::nullopt);
    });
}

const Painter kKnob("knob", paintKnob);

} // namespace
} // namespace Artwork
