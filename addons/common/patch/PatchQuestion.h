#pragma once

#include "memapi/ValueTable.h"

#include <QString>

class CGrid;
class IMemAPI;
class PatchPortTable;

/// What a matrix asks before a click changes a patch: how it names the row or the port, and what else it checks.
struct PatchQuestion {
    enum Check {
        NoCheck,
        /// A return from a GEQ whose input another insert already feeds.
        GeqInputTaken,
        /// A send to a GEQ from a channel whose insert return is patched.
        RowReturnPatched,
    };

    /// Names the row in channel mode and the port in port mode, at the row or the port plus `nameOffset`.
    Table::Id nameTable;
    int nameOffset = 0;
    Check check = NoCheck;
    /// In port mode, names the row that a click proposes; without it the port's source table names the value.
    QString (*rowName)(IMemAPI& memory, int row) = nullptr;
};

/// Where a change is proposed: a click on a matrix's grid, and what the question needs to know of the window.
struct PatchChange {
    const CGrid& grid;
    const PatchPortTable* ports; ///< null in channel mode
    /// The matrix of the rows' insert returns, for RowReturnPatched.
    const CGrid* returns;
    int row;
    int field;
    int proposed;
};

/// The text to ask, or an empty one when the change goes ahead unasked. `always` asks before every change.
QString patchQuestionText(IMemAPI& memory, const PatchQuestion& question, const PatchChange& change, bool always);
