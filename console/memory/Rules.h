#pragma once

#include "console/memory/Transaction.h"

// What a user's change of one parameter does to the others.
namespace Console {

inline constexpr int kEditTag = 0;
/// The tag of a patch import, which sets both halves of every GEQ insert itself.
inline constexpr int kImportTag = 0x1FFF;

/// Writes an existing cell and all that follows from it.
void write(Transaction& change, Cell cell, int value, int tag = kEditTag);

/// Copies what a pair shares from one channel to another, or resets it on both. `pairFlags` tells the kind.
void alignPair(Transaction& change, int pairFlags, int from, int to, bool resetBoth);

/// Gives a unit the type, its title and its defaults.
void loadEffect(Transaction& change, int unit, int code);

} // namespace Console
