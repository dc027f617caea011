#include "widgets/graphs/CGEQCurve.h"

#include <QPainter>

using namespace GeqAxes;

namespace {

constexpr int kLimitTypeParameter = 3;
constexpr int kCutOnlyLimitType = 3;
/// The spare cell after the last band travels with the gains.
constexpr short kRecordCount = kBandCount + 1;
constexpr int kLeastWidth = 3;

} // namespace

CGEQCurve::CGEQCurve(QWidget* parent, const char* name) : TCurveGraph(parent, name)
{
    setDisplayOnly();
}

std::vector<TBoundGraph::Cell> CGEQCurve::observedCells() const
{
    // The limit type lies just before the first gain.
    std::vector<Cell> cells{cellAt(parameter - 1)};
    for (const Record& record : records())
        cells.push_back(record.cell);
    return cells;
}

std::vector<TBoundGraph::Record> CGEQCurve::records() const
{
    std::vector<Record> result;
    for (short band = 0; band < kRecordCount; ++band)
        result.push_back({cellAt(parameter + band), band});
    return result;
}

void CGEQCurve::showValues()
{
    TGeqResponse response{.cutOnly = valueAt(kLimitTypeParameter) >= kCutOnlyLimitType};
    for (int band = 0; band < kBandCount; ++band)
        response.gains[band] = valueAt(parameter + band);
    showModel(m_response, response);
}

void CGEQCurve::paintCurve(QPainter& painter)
{
    const auto response = m_response.lcd_GEQGrfGainDataAdd();
    if (width() >= kLeastWidth && std::ranges::any_of(response, [](int value) { return value != 0; }))
        lcd_GEQGraphDraw(response, painter);
}

void CGEQCurve::lcd_GEQGraphDraw(std::span<const int> response, QPainter& painter) const
{
    const auto rowOf = [this](int value) {
        return GeqAxes::y(double(value) / kUnitsPerDb, height(), m_response.cutOnly);
    };
    QPolygonF line;
    for (int point = 0; point < kPointCount; ++point)
        line << QPointF(GeqAxes::x(point, width()), rowOf(response[point]));
    drawShaded(painter, line, rowOf(0));
}
