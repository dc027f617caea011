#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>

// Where a value lies in each graph. The curves and the artwork of their grids share these, so the two cannot drift.
// Whole coordinates are the centres of pixels.

inline constexpr QPointF kPixelCentre(0.5, 0.5);
inline constexpr QColor kCurveColour{139, 183, 212};

/// Responses are whole numbers of this unit.
inline constexpr int kUnitsPerDb = 512;
/// The unit of the console's gains and thresholds.
inline constexpr int kTenthsPerDb = 10;

/// Input level along x, output level along y.
namespace DynamicsAxes {

inline constexpr int kLowestDb = -72;
inline constexpr int kHighestDb = 18;
inline constexpr int kSpanDb = kHighestDb - kLowestDb;
/// At one pixel a decibel, the only scale of the gate.
inline constexpr QSize kNaturalSize(kSpanDb + 1, kSpanDb + 1);

constexpr QPointF point(double inputDb, double outputDb, QSize size)
{
    return {(inputDb - kLowestDb) * (size.width() - 1) / kSpanDb,
            (kHighestDb - outputDb) * (size.height() - 1) / kSpanDb};
}

} // namespace DynamicsAxes

/// Frequency along x, as an index that is logarithmic in Hz.
namespace EqAxes {

inline constexpr int kHighestIndex = 254;
inline constexpr int kIndexCount = kHighestIndex + 1;
inline constexpr int kIndexesPerDecade = 80;
inline constexpr double kLog10OfLowestHz = 1.2;
/// From the centre line to the top edge.
inline constexpr int kLimitDb = 25;
inline constexpr int kLeastWidthForHandles = 100;

inline double indexOfHz(double hz)
{
    return kIndexesPerDecade * (std::log10(hz) - kLog10OfLowestHz);
}

constexpr double x(double index, int width)
{
    return index * (width - 1) / kIndexCount;
}

constexpr double y(double db, int height)
{
    const int centre = height / 2;
    return centre - db * (height - 1) / (2 * kLimitDb);
}

} // namespace EqAxes

/// Third-octave bands along x, as points of the response.
namespace GeqAxes {

inline constexpr int kBandCount = 31;
inline constexpr int kPointsPerBand = 9;
inline constexpr int kPointCount = 271;
/// From the top edge to the bottom edge. 0 dB lies in the middle, or at the top of a unit that only cuts.
inline constexpr int kSpanDb = 40;

constexpr int pointOfBand(int band)
{
    return std::max(kPointsPerBand * band - 1, 0);
}

constexpr double x(int point, int width)
{
    return 1 + double(point) * width / kPointCount;
}

constexpr double y(double db, int height, bool cutOnly)
{
    const int zero = cutOnly ? 0 : height / 2;
    return zero - db * height / kSpanDb;
}

} // namespace GeqAxes
