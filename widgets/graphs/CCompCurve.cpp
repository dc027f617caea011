/*
 * Draws a compressor's transfer curve from five memory cells: showValues() fills the model from
 * them and paintCurve() samples it once a decibel. observedCells() has to name each cell that
 * showValues() reads, or a change there would not reach the curve.
 */
#include "widgets/graphs/CCompCurve.h"

#include "memapi/MemoryAccess.h"
#include "widgets/models/GraphAxes.h"

#include <QPainter>

#include <array>

namespace {
enum Parameter { kType = 3, kRatio = 6, kGain = 7, kKnee = 8 };
}

CCompCurve::CCompCurve(QWidget* parent, const char* name) : TCurveGraph(parent, name)
{
    setDisplayOnly();
}

std::vector<TBoundGraph::Cell> CCompCurve::observedCells() const
{
    return {address(), cellAt(kGain), cellAt(kKnee), cellAt(kRatio), cellAt(kType)};
}

void CCompCurve::showValues()
{
    showModel(m_transfer, {.type = valueAt(kType),
                           .thresholdDb = valueInRange(parameter) / kTenthsPerDb,
                           .ratio = valueAt(kRatio),
                           .knee = valueAt(kKnee),
                           .gain = valueAt(kGain),
                           .gainMaximum = maximumValue(*memAPI(), cellAt(kGain))});
}

void CCompCurve::paintCurve(QPainter& painter)
{
    using namespace DynamicsAxes;
    std::array<int, kSpanDb + 1> outputs{};
    // Both ends of the range are sampled, hence kSpanDb + 1 values. They are complete before
    // withoutStairs() gets them.
    for (int step = 0; step <= kSpanDb; ++step)
        outputs[step] = m_transfer.output(kLowestDb + step);

    QPolygonF line;
    for (int input = kLowestDb; const double output : withoutStairs(outputs))
        line << point(input++, output, size());
    painter.drawPolyline(line);
}
