/*
 * Paints the background image and then the curve that a subclass draws in paintCurve(), with the
 * pen, antialiasing and pixel offset already set. The painter's state is restored afterwards.
 */
#include "widgets/graphs/TCurveGraph.h"

#include "widgets/models/GraphAxes.h"

#include <QPainter>

namespace {

constexpr int kLeastHeightForBoldLine = 60;
constexpr double kBoldLine = 1.6;
constexpr QColor kShade{50, 74, 113};

} // namespace

TCurveGraph::TCurveGraph(QWidget* parent, const char* name) : TPictureGraph(parent, name) {}

void TCurveGraph::repaintScreenPrimitive(QPainter& painter)
{
    painter.drawPixmap(0, 0, pixmap());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kPixelCentre);
    const double lineWidth = height() >= kLeastHeightForBoldLine ? kBoldLine : 1.0;
    painter.setPen(QPen(kCurveColour, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    paintCurve(painter);
    painter.restore();
}

void TCurveGraph::drawShaded(QPainter& painter, const QPolygonF& line, double baseline)
{
    // Closes the line into an area by two corners on the baseline. The line needs at least one
    // point, for last() and first(). The pen is off during the fill, or it would also trace the
    // sides and the baseline.
    QPolygonF area = line;
    area << QPointF(line.last().x(), baseline) << QPointF(line.first().x(), baseline);
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawPolygon(area);
    painter.setPen(pen);
    painter.drawPolyline(line);
}
