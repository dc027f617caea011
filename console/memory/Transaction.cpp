/*
 * Fits a value to its cell, stores it and marks what others must look at again. A change in set()
 * spreads by recursion to the cells that depend on it. Marks gather in the store until the
 * destructor alerts the worker.
 */
#include "console/memory/Transaction.h"

#include "console/document/ConsoleDocument.h"
#include "console/memory/PatchRules.h"
#include "console/texts/EffectTexts.h"
#include "memapi/MemAPITask.h"

namespace Console {

Transaction::Transaction(Store& store, Origin origin)
    : m_store(store), m_lock(store.m_memory), m_reachesDesk(origin == Origin::Editor && isOnline(store.m_memory))
{
}

Transaction::~Transaction()
{
    // The lock is a member and outlives this body, so the alert goes out while the memory is still
    // locked.
    if (m_marked)
        m_store.m_memory.MAPI_memAPITask(nullptr)->alert();
}

void Transaction::set(Cell cell, int value)
{
    const int accepted = values().typeOf(cell).accept(value);
    // An unchanged value returns here, which also ends the recursion at dependents that still fit.
    const int previous = std::exchange(m_store.m_values[cell], accepted);
    if (previous == accepted)
        return;

    announce(cell);
    if (m_store.m_catalogue.element(cell.element).isStored()) {
        m_store.m_document.markDirty();
        if (m_reachesDesk)
            m_store.mark(cell, kCommitMark);
        if (m_store.m_changeHook)
            m_store.m_changeHook(*this, cell);
    }
    // Announced even where the value still fits, so that the controls read their new range.
    for (const Cell dependent : CellValues::dependentsOf(cell)) {
        set(dependent, values()[dependent]);
        announce(dependent);
    }
    if (const std::optional<Cell> follower = effectTextFollowing(values(), cell))
        announce(*follower);
    refreshEffectViews(*this, cell, previous);
}

void Transaction::announce(Cell cell)
{
    m_store.mark(cell, kObserveMark);
    m_marked = true;
}

} // namespace Console
