#pragma once

#include <QString>

// The tables whose texts are numbers. An id that is not among them gives plain decimals.
namespace Console {

QString numericText(int tableId, int value);
/// The parameter value nearest to a number in the table's unit (dB, Hz, ms).
int numericValue(int tableId, double number);

} // namespace Console
