#pragma once

#include "console/model/DocumentFormat.h"

// Between the store and the records of a document.
namespace Console {

class CellValues;
class Transaction;

/// All scene and setup data.
std::vector<DocumentContent::Record> takeSnapshot(const CellValues& values);
/// Replaces all scene and setup data. Unknown names are passed over, and cells without a value get their default.
void restoreSnapshot(Transaction& change, const std::vector<DocumentContent::Record>& records);

} // namespace Console
