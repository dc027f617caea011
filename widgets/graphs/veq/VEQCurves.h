#pragma once

#include "widgets/models/veq/VEQAxes.h"

#include <QPolygon>

#include <array>

class QPainter;
class VEQModel;

/// The curves of the bands and of their total. Each is computed at the first paint after a change to it.
class VEQCurves {
public:
    /// The pixels that curves and pointers are spread over.
    static constexpr QRect kArea = VEQAxes::kFrame.adjusted(1, 1, 0, 0);

    /// Also the total.
    void invalidate(short band);
    void invalidateAll();

    /// Draws with the painter's origin at the corner of kArea.
    void paint(QPainter& painter, const VEQModel& model, const VEQAxes& axes, short selectedBand);

private:
    const QPolygon& curve(const VEQModel& model, short which);

    /// By band, after the total. Empty while out of date.
    std::array<QPolygon, 1 + VEQ::kBandCount> m_curves;
    VEQAxes m_axes;
};
