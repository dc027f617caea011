#pragma once

#include <array>

inline constexpr char kSurroundModeAddress[] = "00kSceneSurroundMode/kSurroundMode";
inline constexpr char kSurroundBusGroupAddress[] = "00kSetupSurrBusGroup/kSurrBusGroup";

/// The MIX buses, counted from 0, that feed the surround speakers.
struct SurroundBuses {
    static constexpr int kGroupSize = 8;

    int first = 0;
    int count = 0;

    constexpr bool contains(int mix) const { return mix >= first && mix < first + count; }
};

/// The modes are stereo, 3.1, 5.1 and 6.1. The groups are MIX 1-8 and MIX 9-16.
constexpr SurroundBuses surroundBuses(int mode, int busGroup)
{
    constexpr std::array kCounts{0, 4, 6, 7};
    return {busGroup != 0 ? SurroundBuses::kGroupSize : 0, size_t(mode) < kCounts.size() ? kCounts[mode] : 0};
}
