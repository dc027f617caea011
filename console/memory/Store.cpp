/*
 * Keeps the change marks of the cells together with a count per element, so that hasMarks()
 * answers without a search.
 */
#include "console/memory/Store.h"

namespace Console {

Store::Store(IMemAPI& memory, ConsoleDocument& document)
    : m_memory(memory), m_document(document), m_marks(m_catalogue.cellCount())
{
}

bool Store::hasMarks(int element, unsigned marks) const
{
    if (element < 0 || element >= Elements::kCount)
        return false;
    const Tally& tally = m_tallies[element];
    return ((marks & kObserveMark) && tally.observe > 0) || ((marks & kCommitMark) && tally.commit > 0);
}

bool Store::takeMarks(Cell cell, unsigned marks)
{
    if (!m_catalogue.contains(cell))
        return false;
    uint8_t& present = m_marks[m_catalogue.indexOf(cell)];
    // Only marks that are present are taken, so the tally cannot drop below zero.
    const unsigned taken = present & marks;
    present &= ~taken;
    m_tallies[cell.element].add(taken, -1);
    return taken != 0;
}

void Store::mark(Cell cell, unsigned marks)
{
    uint8_t& present = m_marks[m_catalogue.indexOf(cell)];
    // Marks already set are left out, so a cell marked twice counts once. The cell must exist.
    m_tallies[cell.element].add(marks & ~present, 1);
    present |= marks;
}

void Store::Tally::add(unsigned marks, int step)
{
    observe += marks & kObserveMark ? step : 0;
    commit += marks & kCommitMark ? step : 0;
}

} // namespace Console
