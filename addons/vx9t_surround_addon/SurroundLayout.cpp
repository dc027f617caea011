/*
 * Answers from constant tables which speaker sits at each position in a mode, and which MIX bus
 * feeds it. busOf joins the two: it takes the speaker's code from the mode table and looks for
 * that code in the console's bus assignment.
 */
#include "addons/vx9t_surround_addon/SurroundLayout.h"

#include "addons/common/SurroundBuses.h"
#include "addons/common/SurroundSpeakers.h"

#include <algorithm>

namespace SurroundLayout {
namespace {

// The header repeats this value without including the speaker table, so the two must agree or
// empty positions would pass for speakers.
static_assert(kNoSpeaker == SurroundSpeakers::kNone);

constexpr Speaker kEmpty{"--", kNoSpeaker};

/// The preset of a speaker, with the value by which a bus feeds it in the mode.
constexpr Speaker speaker(int mode, const char* image, std::string_view name)
{
    return {image, SurroundSpeakers::codeOf(mode, name)};
}

// The index is the mode number, and each list runs through the front row and then the rear. Mode
// 3-1 therefore has its single S at the bottom centre.
constexpr std::array kModes{
    Mode{"stereo", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, kNoSpeaker},
    Mode{"3-1",
         {speaker(1, "l", "L"), speaker(1, "c", "C"), speaker(1, "r", "R"), kEmpty, speaker(1, "s", "S"), kEmpty},
         kNoSpeaker},
    Mode{"5-1",
         {speaker(2, "l", "L"), speaker(2, "c", "C"), speaker(2, "r", "R"), speaker(2, "ls", "Ls"), kEmpty,
          speaker(2, "rs", "Rs")},
         SurroundSpeakers::codeOf(2, "LFE")},
    Mode{"6-1",
         {speaker(3, "l", "L"), speaker(3, "c", "C"), speaker(3, "r", "R"), speaker(3, "ls", "Ls"),
          speaker(3, "bs", "Bs"), speaker(3, "rs", "Rs")},
         SurroundSpeakers::codeOf(3, "LFE")},
};
// A copy of stereo, which has neither speakers nor an LFE.
constexpr Mode kNoMode{kModes[0]};

} // namespace

const Mode& mode(int surroundMode)
{
    // The cast turns a negative mode into a huge number, so one comparison rejects both ends of
    // the range.
    return size_t(surroundMode) < kModes.size() ? kModes[size_t(surroundMode)] : kNoMode;
}

const char* knobBackground(int surroundMode)
{
    // Mode 4 passes controlMode unchanged and is cut to index 3 here, so it shows the 6-1 picture.
    return kModes[size_t(std::min(controlMode(surroundMode), int(kModes.size()) - 1))].knobBackground;
}

int busOf(int surroundMode, int position, int busGroup, std::span<const int, 8> assignment)
{
    if (position < 0 || position > kLfe)
        return kNoBus;
    const Mode& layout = mode(surroundMode);
    const int code = position == kLfe ? layout.lfeCode : layout.speakers[size_t(position)].code;
    // Must come before the search: unassigned buses also hold kNoSpeaker, and an empty position
    // would match the first of them.
    if (code == kNoSpeaker)
        return kNoBus;
    // If several buses carry the same code, the lowest one wins.
    const auto found = std::ranges::find(assignment, code);
    if (found == assignment.end())
        return kNoBus;
    // A code found at index 2 gives bus 2, or 2 + 8 = 10 with the second group, which is MIX 11.
    const int offset = busGroup != 0 ? SurroundBuses::kGroupSize : 0;
    return int(found - assignment.begin()) + offset;
}

} // namespace SurroundLayout
