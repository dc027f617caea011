#pragma once

#include <algorithm>

namespace Reverb {

/// The numbers by which the graph and its knobs address the settings.
enum Parameter : int {
    kNoParameter = -1,
    kReverbTime = 1,
    kDiffusion,
    kInitialDelay,
    kHighPass,
    kLowPass,
    kRoomSize,
    kHighRatio,
    kLowRatio,
    kDelay,
    kParam10,
    kType,
    kLowFreq,
};

struct Range {
    int min;
    int max;

    constexpr int span() const { return max - min; }

    template <typename Number>
    constexpr Number bound(Number value) const
    {
        return std::clamp(value, Number(min), Number(max));
    }
};

inline constexpr Range kTypeRange{0, 2};
inline constexpr Range kReverbTimeRange{0, 69};     ///< index into kDecayTimes
inline constexpr Range kInitialDelayRange{0, 1250}; ///< tenths of a millisecond
inline constexpr Range kDiffusionRange{0, 10};
inline constexpr Range kRoomSizeRange{0, 31};
inline constexpr Range kDelayRange{0, 63};     ///< steps that scale the onset
inline constexpr Range kHighPassRange{0, 52};  ///< index into kFrequencies
inline constexpr Range kLowPassRange{34, 60};  ///< index into kFrequencies
inline constexpr Range kLowFreqRange{1, 59};   ///< index into kFrequencies
inline constexpr Range kHighRatioRange{1, 10}; ///< tenths
inline constexpr Range kLowRatioRange{1, 14};  ///< tenths
inline constexpr Range kParam10Range{1, 127};

/// The ratio setting that leaves the reverb time as it is.
inline constexpr int kUnityRatio = 10;

/// The frequencies at which the decay is followed, in Hz, by band.
inline constexpr float kBandFrequencies[] = {100, 1000, 10000};
inline constexpr int kBandCount = 3;

inline constexpr float kLowestHz = 20;
inline constexpr float kHighestHz = 20000;

} // namespace Reverb
