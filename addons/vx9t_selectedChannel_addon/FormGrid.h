#pragma once

#include "addons/common/forms/FormGrid.h"

/// Where the sections lie, in the order of the signal: five lines from the input down to the groups, then a column
/// for the way out and one for the sends.
namespace Grid {

inline constexpr QSize kFormSize{825, 570};

using Form::below;
using Form::rightOf;

inline constexpr int kFirstLine = 76;
inline constexpr QRect kChannel{4, 2, 144, kFirstLine};
inline constexpr QRect kPatch = rightOf(kChannel, {72, kFirstLine});
inline constexpr QRect kHeadAmp = rightOf(kPatch, {90, kFirstLine});
inline constexpr QRect kMsDecode = rightOf(kHeadAmp, {62, kFirstLine});
inline constexpr QRect kAttenuator = rightOf(kMsDecode, {50, kFirstLine});
inline constexpr QRect kHighPass = rightOf(kAttenuator, {64, kFirstLine});

inline constexpr int kLineWidth = kHighPass.right() + 1 - kChannel.left();
inline constexpr QRect kGate = below(kChannel, {kLineWidth, 114});
inline constexpr QRect kCompressor = below(kGate, kGate.size());
inline constexpr QRect kEqualiser = below(kCompressor, {kLineWidth, 170});

inline constexpr QRect kInsert = below(kEqualiser, {132, 76});
inline constexpr QRect kDelay = rightOf(kInsert, {76, 76});
inline constexpr QRect kDirectOut = rightOf(kDelay, {78, 76});
inline constexpr QRect kGroups = rightOf(kDirectOut, {204, 76});
static_assert(kGroups.right() == kHighPass.right(), "The last line ends where the first does");

inline constexpr QRect kRouting = rightOf(kHighPass, {92, kFirstLine});
inline constexpr QRect kPan = below(kRouting, {92, 114});
inline constexpr QRect kFader = below(kPan, {92, 368});
static_assert(kFader.bottom() == kGroups.bottom(), "The column of the way out ends with the last line");

inline constexpr QRect kSends = rightOf(kRouting, {217, 566});
static_assert(kSends.bottom() == kFader.bottom(), "The sends end with the way out");
inline constexpr QPoint kFirstSendGroup{610, 21};
inline constexpr QPoint kSecondSendGroup{610, 199};

// Gate, compressor and EQ have their switch and their library button in the same place.
inline constexpr QPoint kProcessorOn{462, 3};
inline constexpr QPoint kProcessorLibrary{412, 3};
inline constexpr QPoint kProcessorExtra{364, 3};

} // namespace Grid
