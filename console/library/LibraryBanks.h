#pragma once

#include "console/library/LibraryKinds.h"
#include "memapi/IMemAPI.h"

#include <array>
#include <memory>
#include <vector>

class QObject;

namespace Console {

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

private:
    using Bank = std::vector<std::unique_ptr<LibraryEntry>>;

    LibraryEntry& make(int kind, int number, bool fileEntry) const;

    // Entries are made on first use, which changes nothing that can be seen.
    mutable std::array<std::array<Bank, 2>, kLibraryKinds> m_banks;
};

} // namespace Console
