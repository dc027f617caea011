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
    if (width() >= kLeastWidth)
        lcd_GEQGraphDraw(m_response.lcd_GEQGrfGainDataAdd(), painter);
}

void CGEQCurve::lcd_GEQGraphDraw(std::span<const int> response, QPainter& painter) const
{
    // One bar of whole pixels a column, from the centre line, or from the top where the unit only cuts.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = painter.pen().color();
    const int w = width();
    const int h = height();
    const int64_t fullScale = kSpanDb / 2 * kUnitsPerDb;
    for (int x = 1; x <= w - 2; ++x) {
        const int value = response[(x - 1) * kPointCount / w];
        const int64_t magnitude = std::abs(value);
        const int length = int(m_response.cutOnly ? magnitude * h / (2 * fullScale) : magnitude * (h / 2) / fullScale);
        if (length <= 0)
            continue;
        const int top = value > 0 ? h / 2 - length : m_response.cutOnly ? 0 : h / 2 + 1;
        painter.fillRect(x, top, 1, length, colour);
    }
}
