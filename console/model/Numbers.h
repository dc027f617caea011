#pragma once

#include "console/model/Cell.h"

#include <algorithm>
#include <array>

// The element and parameter numbers that code relies on. The catalogue numbers all other elements itself.
namespace Console {

enum ChannelKind { kInput, kMix, kMatrix, kStereo };
inline constexpr std::array kChannelKinds{kInput, kMix, kMatrix, kStereo};

/// One number for each ChannelKind.
struct PerKind : std::array<int, kChannelKinds.size()> {
    constexpr bool contains(int number) const { return std::find(begin(), end(), number) != end(); }
};

inline constexpr PerKind kChannelCounts{{64, 24, 8, 4}};
/// Where each kind starts in the overall channel index.
inline constexpr PerKind kFirstChannels{{0, 64, 88, 96}};
inline constexpr int kOverallChannels = 100;
inline constexpr int kFirstStereoInput = 48;
inline constexpr int kFirstEffectReturn = 56;
inline constexpr int kEffectUnits = 8;
inline constexpr int kGeqUnits = 12;
inline constexpr int kMonitorChannels = 3;

namespace Elements {
enum Number : int {
    // Cells are restored in the order of these numbers, and the sampling rate sets the range of some effects.
    kSampleRate = 10,
    kSurroundMode = 22,
    kMixType = 28,
    kInputAttenuator = 40,
    kInputGate = 41,
    kInputHpf = 46,
    // Each is the first of three: on, pre and level.
    kMixToMatrix = 70,
    kStereoToMatrix = 102,
    kGeq = 113,
    kEffect = 114,
    kInputPatch = 121,
    kInputInsertReturn = 122,
    kSlotSourceIn = 123,
    kEffectSourceIn = 124,
    kGeqSourceIn = 125,
    kDigitalSourceIn = 126,
    kInputName = 127,
    kOutputInsertReturn = 128,
    kMonitorInsertReturn = 129,
    kSlotSourceOut = 130,
    kEffectSourceOut = 131,
    kGeqSourceOut = 132,
    kDigitalSourceOut = 133,
    kPreference = 140,
    kPairMode = 142,
    kMeterSetup = 143,
    kSetupDcaSafe = 144,
    kSceneDcaSafe = 145,
    kTimeCodeFormat = 146,
    kHeadAmpSetup = 160,
    kTimeCodeEvent = 236,
    kSurroundBusGroup = 237,
    kSurroundBusAssign = 238,
    kKeySelect = 270,
    kEffectState = 271,
    kEffectSourceView = 272,
    kEffectTargetView = 273,
    kEffectMeter = 278,
    kClipMeter = 279,
    kMonitorMeter = 280,
    kCueMeter = 281,
    kLibrary = 285,
    kCount
};

inline constexpr PerKind kCompressor{{43, 64, 83, 97}};
inline constexpr PerKind kEq{{47, 66, 85, 99}};
inline constexpr PerKind kMuteGroups{{50, 73, 87, 106}};
inline constexpr PerKind kDcaGroups{{51, 74, 88, 107}};
inline constexpr PerKind kFader{{52, 75, 89, 108}};
inline constexpr PerKind kOn{{53, 76, 90, 109}};
inline constexpr PerKind kPair{{54, 77, 91, 110}};
inline constexpr PerKind kChannelMeter{{274, 275, 276, 277}};
} // namespace Elements

namespace Gate {
enum Parameter : int { kOn = 0, kThreshold = 2, kRange = 9 };
}

namespace Compressor {
enum Parameter : int { kOn = 0, kThreshold = 2, kType = 3, kRatio = 6, kGain = 7, kKnee = 8 };
inline constexpr int kFirstCompanderType = 2;
} // namespace Compressor

namespace Eq {
inline constexpr int kFlat = 0;
/// The last four only on the kinds that have eight bands.
inline constexpr std::array kGains{10, 14, 18, 22, 30, 34, 38, 42};
} // namespace Eq

namespace Geq {
enum Parameter : int { kLink, kOn, kFlat, kLimit, kFirstGain };
inline constexpr int kBands = 31;

constexpr bool isGain(int parameter)
{
    return parameter >= kFirstGain && parameter < kFirstGain + kBands;
}
} // namespace Geq

namespace Effect {
enum Parameter : int { kTitle = 0, kBypass = 4, kMix = 5, kType = 10, kFirstSetting = 11 };
inline constexpr int kTitleWords = 4;
inline constexpr int kSettings = 32;
} // namespace Effect

namespace EffectState {
inline constexpr int kRecordTimer = 4;
inline constexpr int kRecordTimerEnd = 262143;
} // namespace EffectState

namespace KeySelect {
enum Parameter : int { kChannel, kInputChannel };
}

namespace InputMeter {
enum Parameter : int { kPreAttenuator, kPreGate, kPreFader, kPostFader, kPostOn, kCompOut, kCompGain, kGateGain };
}

namespace OutputMeter {
enum Parameter : int { kPreEq, kPreFader, kPostFader, kPostOn, kPostDelay, kCompOut, kCompGain };
}

namespace EffectMeter {
enum Parameter : int { kFirstGain = 4, kFirstVu = 7 };
}

/// The values of a fader or send.
namespace Level {
inline constexpr int kUnity = 823;
inline constexpr int kMaximum = 1023;
} // namespace Level

inline constexpr Cell kSampleRateCell{Elements::kSampleRate, 0, 0};
inline constexpr Cell kPairModeCell{Elements::kPairMode, 0, 0};
inline constexpr Cell kPeakHoldCell{Elements::kMeterSetup, 3, 0};
inline constexpr Cell kFrameRateCell{Elements::kTimeCodeFormat, 0, 0};

/// In Hz, by the value of kSampleRateCell.
inline constexpr std::array kSampleRates{44100, 48000, 88200, 96000};

} // namespace Console
