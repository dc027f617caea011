#pragma once

#include "widgets/models/reverb/ReverbSettings.h"

#include <QColor>

namespace Reverb {

/// The edit marker, and the text of the knob that is held.
inline constexpr QColor kHighlight{204, 255, 0};
inline constexpr QColor kDisabledText{106, 116, 121};
/// The reverb-time curve and the filter curve.
inline constexpr QColor kCurveColour{255, 0, 255};

/// By band.
inline constexpr QColor kSliceOutlines[kBandCount] = {{0, 0, 255}, {0, 139, 255}, {0, 204, 255}};

/// By diffusion, then by band. The hatch always has the last.
inline constexpr QColor kSliceFills[kDiffusionRange.max + 1][kBandCount] = {
    {{7, 29, 43}, {7, 29, 43}, {7, 29, 43}},     {{7, 27, 57}, {7, 36, 57}, {7, 40, 57}},
    {{7, 25, 70}, {7, 43, 70}, {7, 51, 70}},     {{7, 23, 83}, {7, 50, 83}, {7, 63, 83}},
    {{7, 21, 96}, {7, 57, 96}, {7, 74, 96}},     {{6, 19, 110}, {6, 64, 110}, {6, 85, 110}},
    {{6, 18, 123}, {6, 71, 132}, {6, 96, 123}},  {{6, 16, 136}, {6, 78, 136}, {6, 108, 136}},
    {{6, 14, 149}, {6, 85, 149}, {6, 119, 149}}, {{6, 12, 163}, {6, 92, 163}, {6, 130, 163}},
    {{6, 10, 176}, {6, 99, 176}, {6, 141, 176}},
};

} // namespace Reverb
