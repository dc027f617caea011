#pragma once

#include "widgets/models/reverb/ReverbScales.h"
#include "widgets/models/reverb/ReverbSettings.h"

#include <QPoint>

#include <array>

/// The box in which the reverb graph and its background draw. Time runs to the right, level upwards, and frequency
/// into the depth, which recedes at 45 degrees.
namespace ReverbBox {

/// The front left corner of the floor: no time, the lowest frequency, the lowest level.
inline constexpr QPoint kOrigin{39, 293};
inline constexpr int kLength = 280;
inline constexpr int kDepth = 90;
inline constexpr int kHeight = 84;
inline constexpr float kHeightDb = 60;

/// How many ms each zoom shows.
inline constexpr std::array<float, 9> kZoomLengths{500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};
inline constexpr int kClosestZoom = 0;
inline constexpr int kWidestZoom = int(kZoomLengths.size()) - 1;

/// All three in pixels along their axis.
constexpr QPoint pointAt(int time, int depth, int height = 0)
{
    return kOrigin + QPoint(time + depth, -depth - height);
}

inline int depthOf(float hz)
{
    return Reverb::logToPosition(hz, Reverb::kLowestHz, Reverb::kHighestHz, 0, kDepth);
}

} // namespace ReverbBox
