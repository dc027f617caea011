#pragma once

#include <QStringList>

// The tables whose texts are names: channels, ports, sources and choices. Entry i stands for value i.
namespace Console {

/// In pair mode the inputs are numbered 1, 25, 2, 26 ... in place of 1, 2, 3, 4 ...
enum class InputNumbering { Consecutive, Interleaved };

bool isLabelList(int tableId);
/// Empty for a value that is not in the list.
QString listLabel(int tableId, int value, InputNumbering numbering);
QStringList listLabels(int tableId, InputNumbering numbering);

} // namespace Console
