#pragma once

#include "console/library/LibraryKinds.h"
#include "console/model/DocumentFormat.h"
#include "memapi/IMemAPI.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace Console {

class LibraryCells;
class LibraryEntry;
struct EntryRecord;

/// Every library of the console, each twice: the internal bank is the console's own; the file bank holds the
/// entries of the library file that the editor's window of that kind has open. Entries are made when first asked
/// for and live as long as the banks. GUI thread only.
class LibraryBanks {
public:
    LibraryBanks();
    ~LibraryBanks();
    Q_DISABLE_COPY_MOVE(LibraryBanks)

    /// Null for a kind or number that does not exist.
    LibraryEntry* entry(int kind, int number, bool fileEntry);
    const EntryRecord* internalRecord(int kind, int number) const;
    static LibraryEntryInfo range(int kind);
    static bool exists(int kind, int number);

    /// The internal entries that hold data, but 000.
    std::vector<DocumentContent::LibraryEntry> internalEntries() const;
    /// Replaces every internal entry but 000 by these, without a report of each; false, with no change, when one
    /// of them is damaged or does not exist.
    bool replaceInternalEntries(const std::vector<DocumentContent::LibraryEntry>& entries);

    /// What an entry's store and recall work on; without it they change nothing and say so.
    void attachCells(LibraryCells* cells) { m_cells = cells; }
    LibraryCells* cells() const { return m_cells; }
    /// Hears of every change of an entry, after it is made.
    using ChangeHook = std::function<void(int kind, int number, bool fileEntry)>;
    void setChangeHook(ChangeHook hook) { m_changed = std::move(hook); }
    void changed(int kind, int number, bool fileEntry) const
    {
        if (m_changed)
            m_changed(kind, number, fileEntry);
    }

private:
    using Bank = std::vector<std::unique_ptr<LibraryEntry>>;

    LibraryEntry& make(int kind, int number, bool fileEntry) const;

    // Entries are made on first use, which changes nothing that can be seen.
    mutable std::array<std::array<Bank, 2>, kLibraryKinds> m_banks;
    LibraryCells* m_cells = nullptr;
    ChangeHook m_changed;
};

} // namespace Console
