#pragma once

#include "utilities/K_GUID.h"

/// The test's effect add-on, which edits the hall reverb of every unit.
namespace HallRecorder {
inline constexpr K_GUID kId{0x5D2B7C10, 0x4A3E, 0x4F7B, 0x9C, 0x21, 0x6E, 0x0B, 0x8A, 0x55, 0x13, 0x7D};
inline constexpr int kHallCode = 45;
} // namespace HallRecorder
