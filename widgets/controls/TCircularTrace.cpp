/*
 * Adds up a pointer's signed steps round a centre into a clamped knob angle. Each moveTo()
 * measures from the pointer position that the previous call stored, so calls must follow the
 * movement in order. A cross product gives a step's sense, CalcVectorAngle() its size.
 */
#include "widgets/controls/TCircularTrace.h"

#include <algorithm>
#include <cmath>

namespace {

using std::numbers::pi;

constexpr double kLimit = TCircularTrace::Radian(TCircularTrace::kEndStop);
/// A larger step went across the centre, and has no direction to speak of.
constexpr double kLargestStep = 0.75 * pi;
constexpr double kFarAway = 999.9;
constexpr double kTolerance = 0.000001;

/// Positive when `to` lies clockwise of `from`.
double cross(QPointF from, QPointF to)
{
    return from.x() * to.y() - from.y() * to.x();
}

QPointF direction(double knobAngle)
{
    const double angle = TCircularTrace::CnvAngle(knobAngle);
    // Screen y grows downwards, so the sine is negated: a knob angle of 0 gives (0, -1), straight
    // up.
    return {std::cos(angle), -std::sin(angle)};
}

double angleOf(QPointF vector)
{
    return TCircularTrace::CnvAngle(std::atan2(-vector.y(), vector.x()));
}

} // namespace

TCircularTrace::TCircularTrace(QPointF centre, QPointF pointer, double degrees)
    : m_centre(centre), m_lastPointer(pointer - centre), m_angle(Radian(degrees))
{
    m_grip = angleOf(m_lastPointer) - m_angle;
}

double TCircularTrace::moveTo(QPointF pointer)
{
    const QPointF to = pointer - m_centre;
    const QPointF from = std::exchange(m_lastPointer, to);
    const double turn = cross(from, to);

    if (from.isNull()) {
        // The centre has no direction, so the knob is gripped where the pointer leaves it.
        m_grip = angleOf(to) - m_angle;
    } else if (turn * cross(direction(m_angle + m_grip), to) < 0) {
        // The pointer turns towards the grip but has not passed it, so the angle stays. If this
        // step crosses the ray opposite the grip at the end stop, the crossing becomes the start
        // of the next step.
        const double endStop = turn > 0 ? kLimit : -kLimit;
        CalcIntersection({}, kFarAway * direction(endStop + m_grip + pi), from, to, &m_lastPointer);
    } else if (const double step = CalcVectorAngle(from, to); turn != 0 && step <= kLargestStep) {
        m_angle = std::clamp(m_angle + std::copysign(step, turn), -kLimit, kLimit);
    }
    return Degree(m_angle);
}

double TCircularTrace::CalcVectorAngle(QPointF a, QPointF b)
{
    const double angle = std::abs(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()));
    return angle < pi ? angle : 2 * pi - angle;
}

bool TCircularTrace::CalcIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2, QPointF* crossing)
{
    const double sideOfA1 = cross(b2 - b1, a1 - b1);
    const double sideOfA2 = cross(b2 - b1, a2 - b1);
    const double sideOfB1 = cross(a2 - a1, b1 - a1);
    const double sideOfB2 = cross(a2 - a1, b2 - a1);
    // Equal sides mean parallel lines and would divide by zero below. Sides of 3 and -1 put the
    // crossing three quarters of the way along a1-a2.
    if (sideOfA1 * sideOfA2 > kTolerance || sideOfB1 * sideOfB2 > kTolerance || sideOfA1 == sideOfA2)
        return false;
    *crossing = a1 + (a2 - a1) * (sideOfA1 / (sideOfA1 - sideOfA2));
    return true;
}
