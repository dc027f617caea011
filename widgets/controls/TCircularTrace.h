#pragma once

#include "platform/Export.h"

#include <QPointF>

#include <numbers>

/// Follows a pointer round the centre of a knob. The knob is gripped wherever the drag starts and turns by the
/// pointer's angular movement. A pointer that ran past an end stop moves nothing until it is back at the grip.
/// Angles run clockwise from straight up, on the screen.
class VX9T_EXPORT TCircularTrace {
public:
    /// The knob turns this many degrees to either side.
    static constexpr double kEndStop = 135;

    TCircularTrace() = default;
    TCircularTrace(QPointF centre, QPointF pointer, double degrees);

    /// The knob's angle in degrees, once the pointer has moved there.
    double moveTo(QPointF pointer);

    static constexpr double Radian(double degrees) { return degrees * std::numbers::pi / 180; }
    static constexpr double Degree(double radians) { return radians * 180 / std::numbers::pi; }
    /// Between a knob's angle and a mathematical one, both in radians.
    static constexpr double CnvAngle(double angle) { return std::numbers::pi / 2 - angle; }
    /// The angle between two vectors, 0 to pi.
    static double CalcVectorAngle(QPointF a, QPointF b);
    /// Whether the segments a1-a2 and b1-b2 cross; `crossing` is written only when they do.
    static bool CalcIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2, QPointF* crossing);

private:
    QPointF m_centre;
    /// Relative to the centre.
    QPointF m_lastPointer;
    /// In radians.
    double m_angle = 0;
    /// From the knob's mark to the place where it is gripped, in radians.
    double m_grip = 0;
};
