#pragma once

#include "widgets/graphs/TCurveGraph.h"
#include "widgets/models/GeqResponse.h"

#include <span>

/// The response of a graphic equaliser. Bind it to the gain of the first band.
class VX9T_EXPORT CGEQCurve : public TCurveGraph {
    Q_OBJECT

public:
    explicit CGEQCurve(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    std::vector<Cell> observedCells() const override;
    std::vector<Record> records() const override;
    void showValues() override;
    void paintCurve(QPainter& painter) override;

private:
    void lcd_GEQGraphDraw(std::span<const int> response, QPainter& painter) const;

    TGeqResponse m_response;
};
