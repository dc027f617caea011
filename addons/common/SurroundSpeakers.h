#pragma once

#include <array>
#include <string_view>

/// The speakers that the surround buses feed in each mode from 3-1 on, which the bus assignment names by number: the
/// MIX window labels its buses with them, and the Surround editor finds the bus of each speaker.
namespace SurroundSpeakers {

struct Layout {
    /// The parameter of "kSetupSurrBusAssign" that holds the speaker of each bus in this mode.
    const char* assignParameter;
    /// By the value of that parameter.
    std::array<const char*, 7> speakers;
};

/// Modes 1, 2 and 3.
inline constexpr std::array kLayouts{
    Layout{"kSurr31BusAssign", {"L", "R", "C", "S", "C", "Bs", "LFE"}},
    Layout{"kSurr51BusAssign", {"L", "R", "Ls", "Rs", "C", "LFE", "LFE"}},
    Layout{"kSurr61BusAssign", {"L", "R", "Ls", "Rs", "C", "Bs", "LFE"}},
};
inline constexpr int kNone = 255;

/// The value by which a bus feeds the speaker in a mode from 1 to 3, or kNone.
constexpr int codeOf(int mode, std::string_view speaker)
{
    if (mode < 1 || mode > int(kLayouts.size()))
        return kNone;
    const auto& names = kLayouts[size_t(mode - 1)].speakers;
    for (size_t code = 0; code < names.size(); ++code) {
        if (names[code] == speaker)
            return int(code);
    }
    return kNone;
}

} // namespace SurroundSpeakers
