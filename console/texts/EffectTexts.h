#pragma once

#include "console/model/CellValues.h"

namespace Console {

/// Whether the text is chosen by the cell. The effect editors reuse their table ids, which therefore say nothing.
bool isEffectText(int tableId, Cell cell);
QString effectText(const CellValues& values, int tableId, Cell cell, int value);

/// The title of an existing unit, without its padding.
QString effectTitle(const CellValues& values, int unit);

} // namespace Console
