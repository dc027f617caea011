/*
 * Stretches a tabulated decay time by room size: each step away from the kind's own size
 * multiplies it by a fixed ratio, one for smaller rooms and one for larger.
 */
#include "widgets/models/reverb/ReverbTables.h"

#include <algorithm>
#include <cmath>

namespace Reverb {
namespace {

constexpr std::array<int, kKindCount> kOwnRoomSize{30, 19, 15};
constexpr double kSmallerRoomStep = 0.965;
constexpr double kLargerRoomStep = 1.035;

} // namespace

double roomFactor(int kind, int room)
{
    if (kind < 0 || kind >= kKindCount)
        return 1;
    const int steps = room - kOwnRoomSize[kind];
    // A hall of size 28 is two steps down: 0.965 * 0.965 = 0.931, so 1 s becomes 0.931 s.
    return std::pow(steps < 0 ? kSmallerRoomStep : kLargerRoomStep, std::abs(steps));
}

double roomForFactor(int kind, double factor)
{
    // Positive either way, so the sign of log(factor) sets the direction: for a hall, 0.965 gives
    // 29 and 1.035 gives 31.
    const double perStep = factor < 1 ? -std::log(kSmallerRoomStep) : std::log(kLargerRoomStep);
    return kOwnRoomSize[kind] + std::log(factor) / perStep;
}

double decayTime(int kind, int room, int reverbTimeIndex)
{
    const float seconds = kDecayTimes[std::clamp(reverbTimeIndex, 0, int(kDecayTimes.size()) - 1)];
    return std::round(roomFactor(kind, room) * seconds * 1000) / 1000;
}

} // namespace Reverb
