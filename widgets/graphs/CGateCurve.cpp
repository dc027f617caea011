/*
 * Draws a gate's transfer curve at a fixed scale: showValues() fills the model from the three
 * observed cells, and paintCurve() samples it once for each pixel of width.
 */
#include "widgets/graphs/CGateCurve.h"

#include "widgets/models/GraphAxes.h"

#include <QPainter>

namespace {
enum Parameter { kType = 7, kRange = 9 };
}

CGateCurve::CGateCurve(QWidget* parent, const char* name) : TCurveGraph(parent, name)
{
    setDisplayOnly();
}

std::vector<TBoundGraph::Cell> CGateCurve::observedCells() const
{
    return {address(), cellAt(kRange), cellAt(kType)};
}

void CGateCurve::showValues()
{
    showModel(m_transfer, {.ducking = valueAt(kType) != 0,
                           .thresholdDb = valueInRange(parameter) / kTenthsPerDb,
                           .rangeDb = valueInRange(kRange)});
}

void CGateCurve::paintCurve(QPainter& painter)
{
    using namespace DynamicsAxes;
    QPolygonF line;
    for (int input = kLowestDb; input < kLowestDb + width(); ++input)
        line << point(input, m_transfer.output(input), kNaturalSize);
    // Puts the bottom of the natural-size graph on the bottom edge of the widget. The clip is
    // given in the shifted coordinates, so it has to follow the translation.
    painter.translate(0, height() - kNaturalSize.height());
    painter.setClipRect(QRect(-1, -1, width() + 1, kNaturalSize.height() + 1));
    painter.drawPolyline(line);
}
