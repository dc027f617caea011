#pragma once

#include "console/model/CellValues.h"

#include <optional>

namespace Console {

/// Whether the text is chosen by the cell. The effect editors reuse their table ids, which therefore say nothing.
bool isEffectText(int tableId, Cell cell);
QString effectText(const CellValues& values, int tableId, Cell cell, int value);
/// The cell whose text changes with the changed one although its value stays: a reverb's time is told in seconds,
/// which its room's size decides.
std::optional<Cell> effectTextFollowing(const CellValues& values, Cell changed);

/// The title of an existing unit, without its padding.
QString effectTitle(const CellValues& values, int unit);

} // namespace Console
