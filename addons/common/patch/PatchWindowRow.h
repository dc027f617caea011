#pragma once

#include "addons/common/patch/PatchQuestion.h"
#include "addons/common/patch/PatchRowHeader.h"
#include "widgets/models/PatchColumns.h"

#include <span>

class PatchPortTable;

/// One matrix of a patch window. Images are named without the library's prefix "vx9t_ptch_".
struct PatchMatrixRow {
    const char* gridName;
    /// The rows' own address in channel mode. Port-mode grids get the input patch's, and show their columns'.
    const char* namedAddress;
    std::span<const PatchColumns::Group> columns;
    const char* columnHeader;
    /// Null in channel mode.
    PatchPortTable* ports = nullptr;
    PatchQuestion question;
};

/// Swaps two rows for two values: the row that stands for `firstValue` is `secondRow`, and the other way round.
struct RowSwap {
    unsigned firstRow;
    unsigned firstValue;
    unsigned secondRow;
    unsigned secondValue;
};

/// A patch window as data: its rows, its matrices side by side, and what some windows add to them.
struct PatchWindowRow {
    const char* caption;
    int libraryKind;
    TPatchRowHeader::Side side;
    int rows;
    /// Of the first row cell in the row header.
    int firstCellY;
    const char* corner;
    const char* rowHeader;
    std::span<const PatchMatrixRow> matrices;

    /// Fields of the first matrix's grid that it does not show; first > last for none.
    int removedFirst = 1;
    int removedLast = 0;
    const RowSwap* swap = nullptr;
    /// Rows from here on feed their ports with the columns' other values.
    unsigned short altThreshold = 0;
    const char* disabledCells = nullptr;
    /// PRESET and CLEAR ALL beside LIBRARY.
    bool setupButtons = false;
};
