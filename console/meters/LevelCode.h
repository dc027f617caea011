#pragma once

#include "platform/Export.h"

#include <cstdint>
#include <span>

namespace Console {

/// 0 dB; as a gain, no reduction.
inline constexpr int kFullScaleCode = 4095;
inline constexpr int kOverCode = 8191;

/// A level or gain as the meters are sent it: a floating-point number with 4 bits of exponent and 8 of mantissa.
VX9T_EXPORT int levelCode(double db);

/// The ascending codes at which the segments of a meter light. Empty for an unknown id. Valid for ever.
std::span<const uint16_t> meterTable(int tableId);

} // namespace Console
