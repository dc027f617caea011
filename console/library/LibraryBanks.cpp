/*
 * Keeps two banks of entry slots for every kind and fills a slot when its entry is first asked
 * for. Lookups by number go through make, which does not check its arguments, so kind and number
 * must have passed exists before. Entry 000 of an internal bank starts with default data and stays
 * out of both saving and replacing.
 */
#include "console/library/LibraryBanks.h"

#include "console/library/LibraryEntry.h"
#include "console/library/LibraryKinds.h"

namespace Console {
namespace {

constexpr int kInitialEntry = 0;

EntryRecord initialRecord(int kind)
{
    EntryRecord record;
    record.valid = true;
    record.title = QObject::tr("Initial Data");
    record.time = QDateTime::currentDateTime();
    record.cells = defaultCells(kind);
    return record;
}

} // namespace

LibraryBanks::LibraryBanks()
{
    for (int kind = 0; kind < kLibraryKinds; ++kind) {
        // Numbers run from 0 to last, hence one slot more than last; the slots start as null.
        for (Bank& bank : m_banks[size_t(kind)])
            bank.resize(size_t(libraryKind(kind).last + 1));
    }
}

LibraryBanks::~LibraryBanks() = default;

bool LibraryBanks::exists(int kind, int number)
{
    return kind >= 0 && kind < kLibraryKinds && number >= 0 && number <= libraryKind(kind).last;
}

LibraryEntryInfo LibraryBanks::range(int kind)
{
    return {0, uint16_t(libraryKind(kind).last), kFirstInFiles};
}

LibraryEntry* LibraryBanks::entry(int kind, int number, bool fileEntry)
{
    if (!exists(kind, number))
        return nullptr;
    return &make(kind, number, fileEntry);
}

const EntryRecord* LibraryBanks::internalRecord(int kind, int number) const
{
    return exists(kind, number) ? &make(kind, number, false).record() : nullptr;
}

std::vector<DocumentContent::LibraryEntry> LibraryBanks::internalEntries() const
{
    std::vector<DocumentContent::LibraryEntry> entries;
    for (int kind = 0; kind < kLibraryKinds; ++kind) {
        const Bank& bank = m_banks[size_t(kind)][false];
        for (int number = kInitialEntry + 1; number < int(bank.size()); ++number) {
            // A slot that is still null has never held data, so it is skipped without making the
            // entry.
            if (const LibraryEntry* each = bank[size_t(number)].get(); each && each->record().valid)
                entries.push_back({kind, number, encodeEntry(kind, each->record())});
        }
    }
    return entries;
}

bool LibraryBanks::replaceInternalEntries(const std::vector<DocumentContent::LibraryEntry>& entries)
{
    std::vector<std::pair<const DocumentContent::LibraryEntry*, EntryRecord>> decoded;
    for (const DocumentContent::LibraryEntry& each : entries) {
        // All entries are decoded before the first one is changed, so a bad one late in the list
        // leaves the bank as it was. An entry numbered 000 counts as bad.
        std::optional record = each.number == kInitialEntry ? std::nullopt : decodeEntry(each.kind, each.bytes);
        if (!exists(each.kind, each.number) || !record)
            return false;
        decoded.emplace_back(&each, std::move(*record));
    }
    for (int kind = 0; kind < kLibraryKinds; ++kind) {
        Bank& bank = m_banks[size_t(kind)][false];
        for (size_t number = kInitialEntry + 1; number < bank.size(); ++number) {
            // Entries already made are loaded with an empty record, not deleted, so pointers given
            // out by entry stay valid.
            if (bank[number])
                bank[number]->load({});
        }
    }
    for (auto& [place, record] : decoded)
        make(place->kind, place->number, false).load(std::move(record));
    return true;
}

LibraryEntry& LibraryBanks::make(int kind, int number, bool fileEntry) const
{
    // The flag is the index: false gives the internal bank and true the file bank.
    std::unique_ptr<LibraryEntry>& slot = m_banks[size_t(kind)][fileEntry][size_t(number)];
    if (!slot) {
        // Entry 000 of a file bank gets no initial data; it starts with an empty record as its
        // neighbours do.
        const bool initial = !fileEntry && number == kInitialEntry;
        slot = std::make_unique<LibraryEntry>(*this, LibraryEntry::Place{kind, number, fileEntry}, initial,
                                              initial ? initialRecord(kind) : EntryRecord());
    }
    return *slot;
}

} // namespace Console
