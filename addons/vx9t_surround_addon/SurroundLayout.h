#pragma once

#include <array>
#include <span>

/// How the Surround editor is laid out for a surround mode and the console's bus assignment, free of widgets.
namespace SurroundLayout {

/// The preset positions of a half, in the order of its rows; the LFE send counts as one more for the bus search.
enum Position : int { kTopLeft, kTopCentre, kTopRight, kBottomLeft, kBottomCentre, kBottomRight, kPositionCount };
inline constexpr int kLfe = kPositionCount;
// The surround modes.
inline constexpr int kStereo = 0;
inline constexpr int kThreeOne = 1;
inline constexpr int kFiveOne = 2;
inline constexpr int kSixOne = 3;
/// The highest mode for which the controls are enabled, as for 6-1; the tables hold no speakers for it.
inline constexpr int kHighestControlMode = 4;
/// The assignment value that no bus carries.
inline constexpr int kNoSpeaker = 255;
inline constexpr int kNoBus = -1;

constexpr bool isRear(int position)
{
    return position >= kBottomLeft;
}

struct Speaker {
    /// Of the preset's image "vx9t_srnd_srnd_nsw_<image>.png": a letter, or "--" for an empty position.
    const char* image;
    /// The value of the bus assignment that feeds the position.
    int code;

    constexpr bool present() const { return code != kNoSpeaker; }
};

/// One surround mode: its knob background and, for each position, its speaker, then the LFE's code.
struct Mode {
    const char* knobBackground;
    std::array<Speaker, kPositionCount> speakers;
    int lfeCode;
};

/// Out of the range 0 to 3 a mode has no speakers and no buses.
const Mode& mode(int surroundMode);

/// The mode by which the controls are enabled: 0 stands for any value outside 0 to 4.
constexpr int controlMode(int surroundMode)
{
    return surroundMode < kStereo || surroundMode > kHighestControlMode ? kStereo : surroundMode;
}

/// The knob background of the mode by which the controls are enabled, so that 4 shows 6-1 and any other value
/// outside 0 to 3 shows stereo.
const char* knobBackground(int surroundMode);

/// The MIX bus, counted from 0, that feeds a position, or kNoBus. `assignment` holds the speaker that each of the
/// eight surround buses feeds in this mode; with a bus group other than 0 they are MIX 9 to 16.
int busOf(int surroundMode, int position, int busGroup, std::span<const int, 8> assignment);

} // namespace SurroundLayout
