#pragma once

#include "console/model/Numbers.h"

// How the patches number their ports and sources. In every list 0 is "none".
namespace Console::Ports {

inline constexpr int kNone = 0;

// What an input or insert return is patched to (Table::InputPorts).
inline constexpr int kFirstAnalogue = 1;
inline constexpr int kFirstSlot = 57;
inline constexpr int kFirstEffect = 121;
inline constexpr int kFirstGeq = 137;

/// The inputs that have a direct out and an insert send: all but the effect returns.
inline constexpr int kPatchableInputs = kFirstEffectReturn;
inline constexpr int kOutputChannels = kOverallChannels - kFirstChannels[kMix];

/// Insert points are numbered from 1 through the inputs, the outputs and the monitor (Table::GeqSources).
inline constexpr int kFirstOutputInsert = 1 + kPatchableInputs;
inline constexpr int kFirstMonitorInsert = kFirstOutputInsert + kOutputChannels;
inline constexpr int kInsertPoints = kPatchableInputs + kOutputChannels + kMonitorChannels;

/// An effect input takes the MIX buses, then the insert points (Table::EffectInputSources).
inline constexpr int kInsertsAmongEffectSources = kChannelCounts[kMix];
/// An effect output feeds the inputs, then the insert points' returns (Table::EffectOutputTargets).
inline constexpr int kInsertsAmongEffectTargets = kChannelCounts[kInput];
inline constexpr int kEffectTargets = kInsertsAmongEffectTargets + kInsertPoints;

} // namespace Console::Ports
