/*
 * Builds a table of vector shapes around the origin on first use, then scales the named one and
 * centres it in a rectangle. Arrows are filled; the other shapes are stroked with a pen whose
 * width does not depend on the scale.
 */
#include "artwork/Symbol.h"

#include "artwork/Row.h"

#include <QPainterPath>

namespace Artwork {
namespace {

constexpr qreal kLargestUnit = 4.5;
constexpr qreal kStrokeWidth = 1.3;

/// Shapes lie around 0, 0 and reach at most one unit up and down.
struct Symbol {
    QPainterPath path;
    bool filled = false;
};

// The arrow points right at 0 degrees. As y grows downwards, the rotation is clockwise, and 90
// points down.
Symbol arrow(qreal degrees)
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{-0.55, -0.9}, {0.65, 0}, {-0.55, 0.9}}));
    return {QTransform().rotate(degrees).map(path), true};
}

Symbol phase()
{
    QPainterPath path({-1, 1});
    path.lineTo(1, -1);
    path.addEllipse(QPointF(), 0.8, 0.8);
    return {path};
}

Symbol link()
{
    // The two rings overlap between -0.25 and 0.25, which makes them look joined before they are
    // tilted.
    QPainterPath path;
    path.addRoundedRect(QRectF(-1.2, -0.55, 1.45, 1.1), 0.55, 0.55);
    path.addRoundedRect(QRectF(-0.25, -0.55, 1.45, 1.1), 0.55, 0.55);
    return {QTransform().rotate(-45).map(path)};
}

Symbol highPass()
{
    QPainterPath path({-1.3, 0.9});
    path.cubicTo(-0.8, -0.6, -0.6, -0.6, 0.1, -0.6);
    path.lineTo(1.3, -0.6);
    return {path};
}

Symbol lowShelf()
{
    QPainterPath path;
    // Both curves end at 0.5, 0, so the single line after the loop continues them together.
    for (const qreal y : {-0.75, 0.75}) {
        path.moveTo(-1.3, y);
        path.cubicTo(-0.1, y, -0.5, 0, 0.5, 0);
    }
    path.lineTo(1.3, 0);
    return {path};
}

Symbol mirrored(const Symbol& symbol)
{
    return {QTransform::fromScale(-1, 1).map(symbol.path), symbol.filled};
}

} // namespace

void drawSymbol(QPainter& painter, const QRect& room, const QString& name, const QColor& colour)
{
    static const QHash<QString, Symbol> kSymbols{
        {"right", arrow(0)},      {"down", arrow(90)},
        {"left", arrow(180)},     {"up", arrow(270)},
        {"phase", phase()},       {"link", link()},
        {"highPass", highPass()}, {"lowPass", mirrored(highPass())},
        {"lowShelf", lowShelf()}, {"highShelf", mirrored(lowShelf())},
    };
    if (!kSymbols.contains(name))
        fail(QString("there is no symbol \"%1\"").arg(name));
    const Symbol symbol = kSymbols[name];
    // A shape two units high takes at most two thirds of the shorter side. A room of 12 x 9 gives
    // a unit of 3; one of 30 x 20 would give 6.7 and is held at 4.5.
    const qreal unit = std::min(kLargestUnit, std::min(room.width(), room.height()) / 3.0);
    // The path is scaled and not the painter, which would thicken the stroke too. QRectF gives the
    // true centre, where QRect would round it to a whole pixel.
    const QPainterPath path = QTransform::fromScale(unit, unit).map(symbol.path).translated(QRectF(room).center());
    if (symbol.filled)
        painter.fillPath(path, colour);
    else
        painter.strokePath(path, QPen(colour, kStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace Artwork
