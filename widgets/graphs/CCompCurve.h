#pragma once

#include "widgets/graphs/TCurveGraph.h"
#include "widgets/models/Dynamics.h"

/// The transfer curve of a channel's compressor, scaled to the widget. Bind it to the threshold.
class VX9T_EXPORT CCompCurve : public TCurveGraph {
    Q_OBJECT

public:
    explicit CCompCurve(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    std::vector<Cell> observedCells() const override;
    void showValues() override;
    void paintCurve(QPainter& painter) override;

private:
    TCompressorTransfer m_transfer;
};
