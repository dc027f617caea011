#pragma once

#include "console/model/CellValues.h"

class IMemAPI;

namespace Console {

class ConsoleDocument;
class Transaction;

enum Mark : unsigned {
    kObserveMark = 1, ///< the cell's observers have yet to hear of a change
    kCommitMark = 2,  ///< the desk has yet to
};

/// The editor's values and their change marks. Read under the memory lock; change through a Transaction.
class Store {
public:
    Store(IMemAPI& memory, ConsoleDocument& document);

    const CellValues& values() const { return m_values; }
    bool hasMarks(int element, unsigned marks) const;
    /// Whether the cell had any of the marks, which it then loses.
    bool takeMarks(Cell cell, unsigned marks);
    /// Called within the transaction for every change of a stored cell, which it may change further.
    void setChangeHook(void (*hook)(Transaction& change, Cell cell)) { m_changeHook = hook; }

private:
    friend class Transaction;

    /// How many of an element's cells have each mark.
    struct Tally {
        int observe = 0;
        int commit = 0;

        void add(unsigned marks, int step);
    };

    void mark(Cell cell, unsigned marks);

    IMemAPI& m_memory;
    ConsoleDocument& m_document;
    void (*m_changeHook)(Transaction&, Cell) = nullptr;
    const Catalogue& m_catalogue = catalogue();
    CellValues m_values;
    std::vector<uint8_t> m_marks;
    std::array<Tally, Elements::kCount> m_tallies;
};

} // namespace Console
