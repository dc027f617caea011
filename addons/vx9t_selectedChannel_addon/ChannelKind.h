#pragma once

/// The kinds of channel as bits, and the sets of them that the window tells apart.
enum ChannelKind : int {
    kInputChannel = 0x01,
    kStereoInput = 0x02,
    kEffectReturn = 0x04,
    kMix = 0x08,
    kMatrix = 0x10,
    kStereoOut = 0x20,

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
inline constexpr int kFirstStereoInput = 48;
inline constexpr int kFirstEffectReturn = 56;
inline constexpr int kFirstMix = 64;
inline constexpr int kFirstMatrix = 88;
inline constexpr int kFirstStereoOut = 96;
inline constexpr int kChannelCount = 100;

inline constexpr int kMixCount = kFirstMatrix - kFirstMix;
inline constexpr int kMatrixCount = kFirstStereoOut - kFirstMatrix;

struct KindRange {
    int kind;
    int first;
    int end;
};

/// Kind 0 for an index that is no channel.
constexpr KindRange kindRangeOf(int index)
{
    constexpr KindRange kRanges[] = {
        {kInputChannel, 0, kFirstStereoInput},          {kStereoInput, kFirstStereoInput, kFirstEffectReturn},
        {kEffectReturn, kFirstEffectReturn, kFirstMix}, {kMix, kFirstMix, kFirstMatrix},
        {kMatrix, kFirstMatrix, kFirstStereoOut},       {kStereoOut, kFirstStereoOut, kChannelCount},
    };
    for (const KindRange& range : kRanges) {
        if (index >= range.first && index < range.end)
            return range;
    }
    return {};
}
