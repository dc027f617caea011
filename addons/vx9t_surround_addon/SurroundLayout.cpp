#include "addons/vx9t_surround_addon/SurroundLayout.h"

#include "addons/common/SurroundBuses.h"

#include <algorithm>

namespace SurroundLayout {
namespace {

constexpr Speaker kEmpty{"--", kNoSpeaker};

// The codes are the speakers' values in the bus assignment of each mode.
constexpr std::array kModes{
    Mode{"stereo", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, kNoSpeaker},
    Mode{"3-1", {Speaker{"l", 0}, {"c", 2}, {"r", 1}, kEmpty, {"s", 3}, kEmpty}, kNoSpeaker},
    Mode{"5-1", {Speaker{"l", 0}, {"c", 4}, {"r", 1}, {"ls", 2}, kEmpty, {"rs", 3}}, 5},
    Mode{"6-1", {Speaker{"l", 0}, {"c", 4}, {"r", 1}, {"ls", 2}, {"bs", 5}, {"rs", 3}}, 6},
};
constexpr Mode kNoMode{kModes[0]};

} // namespace

const Mode& mode(int surroundMode)
{
    return size_t(surroundMode) < kModes.size() ? kModes[size_t(surroundMode)] : kNoMode;
}

const char* knobBackground(int surroundMode)
{
    return kModes[size_t(std::clamp(surroundMode, 0, int(kModes.size()) - 1))].knobBackground;
}

int busOf(int surroundMode, int position, int busGroup, std::span<const int, 8> assignment)
{
    if (position < 0 || position > kLfe)
        return kNoBus;
    const Mode& layout = mode(surroundMode);
    const int code = position == kLfe ? layout.lfeCode : layout.speakers[size_t(position)].code;
    if (code == kNoSpeaker)
        return kNoBus;
    const auto found = std::ranges::find(assignment, code);
    if (found == assignment.end())
        return kNoBus;
    const int offset = busGroup != 0 ? SurroundBuses::kGroupSize : 0;
    return int(found - assignment.begin()) + offset;
}

} // namespace SurroundLayout
