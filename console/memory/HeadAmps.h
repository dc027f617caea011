#pragma once

#include "console/model/CellValues.h"

#include <optional>

namespace Console {

/// The cell of the head amp that is patched to an input, if one is. `parameter` is that of a unit's first port, and
/// the channel of the result is the unit. The cell need not exist.
std::optional<Cell> headAmpCell(const CellValues& values, int element, int parameter, int input);

} // namespace Console
