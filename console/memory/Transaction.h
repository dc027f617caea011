#pragma once

#include "console/memory/Store.h"
#include "memapi/MemoryAccess.h"

namespace Console {

/// What comes from the desk is not sent back to it.
enum class Origin { Editor, Desk };

/// Changes to the store that others see as one: holds the memory lock, and alerts the worker when it ends.
/// It keeps every cell within its range, but applies none of the rules between parameters. Cells must exist.
class Transaction {
public:
    Transaction(Store& store, Origin origin);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    const CellValues& values() const { return m_store.m_values; }
    int operator[](Cell cell) const { return values()[cell]; }

    /// Stores the nearest value that the cell takes, and marks it if that is a change.
    void set(Cell cell, int value);
    void reset(Cell cell) { set(cell, values().typeOf(cell).defaultFor(cell.channel)); }
    /// Has the cell's observers look at it again, changed or not.
    void announce(Cell cell);

private:
    Store& m_store;
    TMemoryLock m_lock;
    bool m_reachesDesk;
    bool m_marked = false;
};

} // namespace Console
