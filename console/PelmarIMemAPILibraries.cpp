/*
 * Hands out library entries and carries their contents between the banks and the desk. sendEntry()
 * encodes an internal entry for the link, and takeEntry() decodes one that arrives and then tells
 * the banks. The two share m_takingEntry, which keeps that notice from echoing to the desk.
 */
#include "console/PelmarIMemAPI.h"
#include "console/library/EntryRecord.h"
#include "console/library/LibraryEntry.h"
#include "memapi/MemoryAccess.h"

HRESULT PelmarIMemAPI::MAPI_libraryObject(int kind, short number, QObject** out, LibraryEntryInfo* info, bool fileEntry,
                                          int)
{
    if (!out)
        return E_POINTER;
    *out = m_libraries.entry(kind, number, fileEntry);
    if (!*out)
        return E_FAIL;
    if (info)
        *info = Console::LibraryBanks::range(kind);
    return S_OK;
}

void PelmarIMemAPI::sendEntry(int kind, int number)
{
    if (m_takingEntry || !isOnline(*this))
        return;
    const Console::EntryRecord* record = m_libraries.internalRecord(kind, number);
    if (!record)
        return;
    // An entry that is not valid goes out as no bytes, and takeEntry() reads no bytes as a default
    // record.
    const QByteArray bytes = record->valid ? Console::encodeEntry(kind, *record) : QByteArray();
    m_link.sendEntry(kind, {number, {bytes.begin(), bytes.end()}});
}

void PelmarIMemAPI::takeEntry(int kind, const Console::EntryBytes& entry)
{
    // Entry 000 is the editor's own defaults.
    Console::LibraryEntry* target = entry.number > 0 ? m_libraries.entry(kind, entry.number, false) : nullptr;
    if (!target)
        return;
    const auto* data = reinterpret_cast<const char*>(entry.bytes.data());
    std::optional record = entry.bytes.empty()
                               ? std::optional(Console::EntryRecord())
                               : Console::decodeEntry(kind, QByteArray(data, qsizetype(entry.bytes.size())));
    // Bytes that do not decode leave the entry as it was.
    if (!record)
        return;
    target->load(std::move(*record));
    m_takingEntry = true;
    m_libraries.changed(kind, entry.number, false);
    m_takingEntry = false;
}
