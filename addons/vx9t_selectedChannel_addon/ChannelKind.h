/*
 * Gives each kind of channel a bit of its own, so that a set of kinds is a mask and one & tells
 * whether a channel belongs to it. kindRangeOf() turns an overall channel index into its kind and
 * the span of indexes which that kind fills.
 */
#pragma once

#include "addons/common/Channels.h"

#include <utility>

/// The kinds of channel as bits, and the sets of them that the window tells apart.
enum ChannelKind : int {
    kInputChannel = 0x01,
    kStereoInput = 0x02,
    kEffectReturn = 0x04,
    kMix = 0x08,
    kMatrix = 0x10,
    kStereoOut = 0x20,

    // The two sides share no bit: 0x07 here and 0x38 below, together 0x3F.
    kInputSide = kInputChannel | kStereoInput | kEffectReturn,
    kOutputSide = kMix | kMatrix | kStereoOut,
    kAllKinds = kInputSide | kOutputSide,
    kLiveInputs = kInputChannel | kStereoInput,
    kEightBandKinds = kMix | kStereoOut,
    kMatrixSources = kMix | kStereoOut,
    kStereoSources = kInputSide | kMix,
    kPairableKinds = kInputChannel | kMix | kMatrix,
};

// Where each kind begins among the overall channel indexes.
inline constexpr int kFirstStereoInput = Channels::kStereoInputs.first;
inline constexpr int kFirstEffectReturn = Channels::kEffectReturns.first;
inline constexpr int kFirstMix = Channels::kMixes.first;
inline constexpr int kFirstMatrix = Channels::kMatrices.first;
inline constexpr int kFirstStereoOut = Channels::kStereoOuts.first;
inline constexpr int kChannelCount = Channels::kOverallCount;

inline constexpr int kMixCount = Channels::kMixes.count;
inline constexpr int kMatrixCount = Channels::kMatrices.count;

struct KindRange {
    int kind;
    int first;
    // One past the last index of the kind.
    int end;
};

/// Kind 0 for an index that is no channel.
constexpr KindRange kindRangeOf(int index)
{
    constexpr std::pair<int, Channels::Kind> kKinds[] = {
        {kInputChannel, Channels::kInputs},
        {kStereoInput, Channels::kStereoInputs},
        {kEffectReturn, Channels::kEffectReturns},
        {kMix, Channels::kMixes},
        {kMatrix, Channels::kMatrices},
        {kStereoOut, Channels::kStereoOuts},
    };
    for (const auto& [kind, channels] : kKinds) {
        if (index >= channels.first && index < channels.end())
            return {kind, channels.first, channels.end()};
    }
    // Kind 0 shares a bit with no mask, so tests such as kind & kInputSide fail for an index
    // outside the ranges.
    return {};
}
