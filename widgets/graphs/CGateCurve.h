#pragma once

#include "widgets/graphs/TCurveGraph.h"
#include "widgets/models/Dynamics.h"

/// The transfer curve of a channel's gate, at one pixel a decibel from the bottom left corner. Bind it to the
/// threshold.
class VX9T_EXPORT CGateCurve : public TCurveGraph {
    Q_OBJECT

public:
    explicit CGateCurve(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    std::vector<Cell> observedCells() const override;
    void showValues() override;
    void paintCurve(QPainter& painter) override;

private:
    TGateTransfer m_transfer;
};
