#pragma once

#include "addons/common/Channels.h"

/// The numbers of the rows of the patch windows: the console's channels, then the monitor outputs, talkback and the
/// oscillator, which feed output ports too.
namespace PatchRows {

inline constexpr int kFirstOutput = Channels::kMixes.first;
inline constexpr int kFirstMonitor = Channels::kOverallCount;
inline constexpr int kMonitors = 3;
inline constexpr int kTalkback = kFirstMonitor + kMonitors;
inline constexpr int kOscillator = kTalkback + 1;
inline constexpr int kCount = kOscillator + 1;

/// Every input channel has an input patch; the effect returns have no insert and no direct out.
inline constexpr int kInputs = kFirstOutput;
inline constexpr int kInputsWithInsert = Channels::kEffectReturns.first;
/// The output channels and the monitor outputs have an insert; every output row feeds output ports.
inline constexpr int kOutputsWithInsert = kTalkback - kFirstOutput;
inline constexpr int kOutputs = kCount - kFirstOutput;

} // namespace PatchRows
