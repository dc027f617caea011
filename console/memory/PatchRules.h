#pragma once

#include "console/model/Cell.h"

// The rules that keep the patches consistent.
namespace Console {

class Transaction;

/// True for the cells that writePatch() has rules for.
bool isPatch(Cell cell);

/// An output port has one source, although it has a cell for the input side and one for the output side. With
/// `pairGeqInserts`, feeding a GEQ from an insert point and returning it there are one and the same.
void writePatch(Transaction& change, Cell cell, int value, bool pairGeqInserts);

/// The effect rack sees the patches from the side of its units. Call after any change of a cell.
void refreshEffectViews(Transaction& change, Cell changed, int previous);

} // namespace Console
