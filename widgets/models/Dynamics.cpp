/*
 * Computes the level that a dynamics processor puts out for an input level, in whole decibels.
 * TCompressorTransfer::output turns the ratio into a slope and passes it to compress, expand or
 * compand. The first two bend their line near the threshold through bent, and compand builds on
 * compress. withoutStairs stands apart and smooths a run of such levels.
 */
#include "widgets/models/Dynamics.h"

#include "widgets/models/GraphAxes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

/// 1 / ratio. The last digits decide which way a level is truncated.
constexpr std::array kSlopes{
    1.0,         0.869565217, 0.769230769, 0.666666666666666, 0.588235294, 0.5, 0.4,  0.333333333333333,
    0.285714285, 0.25,        0.2,         0.166666666666666, 0.125,       0.1, 0.05, 0.0};
constexpr double kLeastExpanderSlope = 0.01;

/// For each knee, the distances from the threshold within which the curve bends by one more step.
constexpr std::array<std::array<int, 3>, 6> kKneeReaches{{{}, {3}, {5}, {7, 1}, {11, 3}, {15, 5, 1}}};
constexpr int kBendStepDb = 2;

constexpr int kCompanderKnee = 2;
constexpr double kHardExpanderSlope = kSlopes[10];
constexpr double kSoftExpanderSlope = kSlopes[3];
constexpr int kLowestCompanderTopDb = -18;
constexpr int kHighestCompanderTopDb = 6;

int bent(int level, int distance, double slope, int knee)
{
    if (knee < 0 || knee >= std::ssize(kKneeReaches))
        return level;
    // Unused reaches are 0, which no distance is below. Knee 3 at the threshold is within both 7
    // and 1, so a slope of 0.5 takes off 0.5 * 4 = 2 dB; at 5 dB away it takes off 1 dB.
    const auto steps = std::ranges::count_if(kKneeReaches[knee], [=](int reach) { return std::abs(distance) < reach; });
    return int(level - (1 - slope) * double(kBendStepDb * steps));
}

int compress(int input, double slope, int threshold, int knee)
{
    const int level = input < threshold ? input : int(threshold + (input - threshold) * slope);
    return bent(level, input - threshold, slope, knee);
}

int expand(int input, double slope, int threshold, int knee)
{
    // The last ratio has slope 0, which can't be divided by. At 0.01, one dB under the threshold
    // costs 100 dB.
    slope = std::max(slope, kLeastExpanderSlope);
    const int level = input >= threshold ? input : int(threshold + (input - threshold) / slope);
    return bent(level, input - threshold, slope, knee);
}

/// Compresses, takes `top` down to 0 dB and limits there, and expands from `width` below the threshold.
int compand(int input, double slope, int threshold, double expanderSlope, int width, int top)
{
    const int level = std::min(compress(input, slope, threshold, kCompanderKnee) - top, 0);
    const int depth = std::max(threshold - width - input, 0);
    // Below the threshold the level already falls 1 dB per dB. The hard expander's slope of 0.2
    // adds 4 more, the soft one's about 0.5.
    return int(level - (1 / expanderSlope - 1) * depth);
}

int limited(int level)
{
    return std::clamp(level, INT8_MIN, INT8_MAX);
}

} // namespace

int TCompressorTransfer::output(int inputDb) const
{
    const double slope = kSlopes[std::clamp(ratio, 0, int(kSlopes.size()) - 1)];
    switch (type) {
    case kCompressor:
        return compress(inputDb, slope, thresholdDb, knee) + gain / kTenthsPerDb;
    case kExpander:
        return limited(expand(inputDb, slope, thresholdDb, knee) + gain / kTenthsPerDb);
    case kHardCompander:
    case kSoftCompander: {
        const int fullScale = std::max(compress(0, slope, thresholdDb, kCompanderKnee), kLowestCompanderTopDb);
        // With threshold -20 and slope 0.5, full scale compresses to -10. At maximum gain that is
        // the top, so 0 dB in gives 0 dB out; 30 tenths less gain makes the top -7 and the output
        // -3.
        const int top = std::min(fullScale + (gainMaximum - gain) / kTenthsPerDb, kHighestCompanderTopDb);
        const double expanderSlope = type == kHardCompander ? kHardExpanderSlope : kSoftExpanderSlope;
        return limited(compand(inputDb, slope, thresholdDb, expanderSlope, knee + 1, top));
    }
    default:
        return 0;
    }
}

std::vector<double> withoutStairs(std::span<const int> levels)
{
    constexpr int kPasses = 24;
    constexpr double kLeewayDb = 0.75;
    std::vector<double> line(levels.begin(), levels.end());
    for (int pass = 0; pass < kPasses; ++pass) {
        // The average uses the neighbour already moved in this pass, but the clamp uses the
        // original level. One pass turns 0, 0, 1, 1 into 0, 0.5, 0.75, 1; the ends stay put.
        for (size_t i = 1; i + 1 < line.size(); ++i)
            line[i] = std::clamp((line[i - 1] + line[i + 1]) / 2, levels[i] - kLeewayDb, levels[i] + kLeewayDb);
    }
    return line;
}
