/*
 * Moves data between an entry's record, the console's cells and the entries that a scene links,
 * with one step of undo. Property setters change a copy of the record and end in replace(), which
 * keeps the old record and reports the change to the banks. A store puts cells into the record the
 * same way, while a recall leaves the record alone and writes cells out, after saving the present
 * ones. At most one of m_undo and m_recallUndo is set, so undo() reverts whichever change came
 * last.
 */
#include "console/library/LibraryEntry.h"

#include "console/library/LibraryBanks.h"
#include "console/library/LibraryCells.h"
#include "console/library/LibraryLists.h"

namespace Console {
namespace {

// By LibraryListKind: the first word of an entry's title.
constexpr const char* kTitleWords[kLibraryKinds] = {"Scene",  "In Patch", "Out Patch", "In Ch", "Out Ch", "In EQ",
                                                    "Out EQ", "Gate",     "Comp",      "GEQ",   "Effect", "HA"};

} // namespace

// The banks are held by reference and must outlive the entry.
LibraryEntry::LibraryEntry(const LibraryBanks& banks, Place place, bool readOnly, EntryRecord record)
    : m_banks(banks), m_kind(place.kind), m_number(place.number), m_fileEntry(place.fileEntry), m_readOnly(readOnly),
      m_record(std::move(record))
{
}

QString LibraryEntry::newTitle() const
{
    // Kind 5 with number 12 gives "In EQ 012".
    return QStringLiteral("%1 %2").arg(QLatin1String(kTitleWords[m_kind])).arg(m_number, 3, 10, QLatin1Char('0'));
}

void LibraryEntry::store(const QVariant&)
{
    // A reason left by an earlier command must not be read as the result of this one.
    m_commandError.clear();
    LibraryCells* cells = m_banks.cells();
    if (!cells) {
        m_commandError = notYet();
        return;
    }
    if (m_readOnly || (m_record.valid && m_record.protect)) {
        m_commandError = tr("Read only or Protected");
        return;
    }
    LibraryCells::Taken taken = cells->take(m_kind);
    if (const QString* error = std::get_if<QString>(&taken)) {
        m_commandError = *error;
        return;
    }
    // An entry that holds data keeps its title, comment, flags and links; only the cells and the
    // time are new. An empty one starts from a fresh record with a made title.
    EntryRecord stored = m_record;
    if (!stored.valid) {
        stored = EntryRecord();
        stored.valid = true;
        stored.title = newTitle();
    }
    stored.cells = std::move(std::get<LibraryCells::Records>(taken));
    stored.time = QDateTime::currentDateTime();
    replace(std::move(stored));
    if (!m_fileEntry)
        cells->markLast(m_kind, m_number);
}

// The pointers lead into this record and the banks' records, so the list is for use at once, not
// for keeping.
std::vector<std::pair<int, const EntryRecord*>> LibraryEntry::recalled() const
{
    std::vector<std::pair<int, const EntryRecord*>> entries{{m_kind, &m_record}};
    if (m_kind != kSceneKind)
        return entries;
    const std::pair<int, int> links[] = {{kInputPatchKind, m_record.inPatch},
                                         {kOutputPatchKind, m_record.outPatch},
                                         {kHeadAmpKind, m_record.headAmpPatch}};
    for (const auto& [kind, number] : links) {
        // An unlinked patch is kNoLink (-2) and is skipped, as is a link to an empty entry. A
        // scene with inPatch 7 adds input patch 7 if that holds data.
        const EntryRecord* linked = number >= 0 ? m_banks.internalRecord(kind, number) : nullptr;
        if (linked && linked->valid)
            entries.emplace_back(kind, linked);
    }
    return entries;
}

void LibraryEntry::recall(const QVariant&)
{
    m_commandError.clear();
    LibraryCells* cells = m_banks.cells();
    if (!cells) {
        m_commandError = notYet();
        return;
    }
    if (!m_record.valid) {
        m_commandError = tr("No data to recall");
        return;
    }
    // Everything is read before anything is written: if the cells of one kind can't be taken, the
    // recall ends with no cell changed and the earlier undo still in place.
    Cells before;
    for (const auto& [kind, entry] : recalled()) {
        LibraryCells::Taken taken = cells->take(kind);
        if (const QString* error = std::get_if<QString>(&taken)) {
            m_commandError = *error;
            return;
        }
        before.push_back({kind, cells->selection(kind), std::move(std::get<LibraryCells::Records>(taken))});
    }
    // Recall safe guards a channel or unit against scene recalls only: a library entry recalled by itself is
    // recalled whole, and the entries that a scene links are spared as the scene is.
    for (const auto& [kind, entry] : recalled())
        cells->give(kind, entry->cells, m_kind == kSceneKind);
    if (!m_fileEntry)
        cells->markLast(m_kind, m_number);
    // Without this, a second undo after the recall's own would go on to revert an older change of
    // the record.
    m_undo.reset();
    m_recallUndo = std::move(before);
}

QVariant LibraryEntry::buffer() const
{
    return m_record.valid ? QVariant(encodeEntry(m_kind, m_record)) : QVariant();
}

void LibraryEntry::setBuffer(const QVariant& bytes)
{
    // Protected entries are written too: the list moves them so when rows are inserted before them.
    if (m_readOnly)
        return;
    const QByteArray data = bytes.toByteArray();
    // Empty bytes empty the entry, while bytes that don't decode leave it as it is.
    if (data.isEmpty())
        return replace({});
    if (std::optional entry = decodeEntry(m_kind, data))
        replace(std::move(*entry));
}

void LibraryEntry::clear(const QVariant&)
{
    // An entry that is already empty is skipped, since replacing it again would push its former
    // data out of the undo.
    if (!m_readOnly && m_record.valid)
        replace({});
}

QVariant LibraryEntry::midi() const
{
    if (!m_record.valid)
        return {};
    // In the machine's own byte order, as the cells read them.
    return QByteArray(reinterpret_cast<const char*>(m_record.midi.data()), qsizetype(sizeof(m_record.midi)));
}

void LibraryEntry::setMidi(const QVariant& words)
{
    const QByteArray data = words.toByteArray();
    edit([&](EntryRecord& e) {
        // An odd number of bytes would end in half a word, so it is refused, as is anything longer
        // than the array.
        if (data.size() % 2 != 0 || size_t(data.size()) > sizeof(e.midi))
            return false;
        // Filling first keeps the tail of a longer old message from surviving: 4 bytes set the
        // first two words, and the rest is fill.
        e.midi = EntryRecord::filledMidi();
        memcpy(e.midi.data(), data.constData(), size_t(data.size()));
        return true;
    });
}

QVariant LibraryEntry::linkTitle(int link, int kind) const
{
    if (!m_record.valid || link < 0)
        return {};
    // Looked up at each read, so the title follows the linked entry when that is renamed or
    // cleared.
    const EntryRecord* linked = m_banks.internalRecord(kind, link);
    return linked && linked->valid ? QVariant(linked->title) : QVariant();
}

QVariant LibraryEntry::remoteLabel() const
{
    return m_record.valid ? QVariant(libraryListLabels(Table::RemoteTargets).value(m_record.remote)) : QVariant();
}

QVariant LibraryEntry::transportLabel() const
{
    return m_record.valid ? QVariant(libraryListLabels(Table::TransportTargets).value(m_record.transport)) : QVariant();
}

void LibraryEntry::undo(const QVariant&)
{
    // The cells go back with recall safe ignored, so a channel made safe since the recall is
    // restored too.
    if (m_recallUndo) {
        if (LibraryCells* cells = m_banks.cells()) {
            // To the channel that the recall went to, whichever is selected now.
            for (const Before& each : *m_recallUndo)
                cells->give(each.kind, each.cells, false, each.selection);
        }
        m_recallUndo.reset();
    } else if (m_undo) {
        // Taking the record out of m_undo makes this a single step: a second undo does nothing.
        m_record = *std::exchange(m_undo, std::nullopt);
        m_banks.changed(m_kind, m_number, m_fileEntry);
    }
}

// Attributes

void LibraryEntry::setTitle(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setText(e.title, v, e.kTitleLength); });
}

void LibraryEntry::setComment(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setText(e.comment, v, e.kCommentLength); });
}

void LibraryEntry::setProtect(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setFlag(e.protect, v); });
}

void LibraryEntry::setRecallSafe(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setFlag(e.recallSafe, v); });
}

void LibraryEntry::setRecallNotSafe(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setFlag(e.recallNotSafe, v); });
}

void LibraryEntry::setTx(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setFlag(e.tx, v); });
}

void LibraryEntry::setInPatch(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setLink(e.inPatch, v); });
}

void LibraryEntry::setOutPatch(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setLink(e.outPatch, v); });
}

void LibraryEntry::setHeadAmpPatch(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setLink(e.headAmpPatch, v); });
}

void LibraryEntry::setRemote(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setChoice(e.remote, v, choices(Table::RemoteTargets)); });
}

void LibraryEntry::setTransport(const QVariant& v)
{
    edit([&](EntryRecord& e) { return setChoice(e.transport, v, choices(Table::TransportTargets)); });
}

void LibraryEntry::setGpi(int output, const QVariant& v)
{
    edit([&](EntryRecord& e) { return setChoice(e.gpi[size_t(output)], v, EntryRecord::kGpiStates); });
}

void LibraryEntry::edit(const std::function<bool(EntryRecord&)>& change)
{
    // A refused change only drops this copy, so the helpers below may write to their field before
    // they return false.
    EntryRecord changed = m_record;
    if (!m_readOnly && m_record.valid && change(changed))
        replace(std::move(changed));
}

void LibraryEntry::replace(EntryRecord record)
{
    // The old record is kept even if it was empty, so undoing a first store empties the entry
    // again. The banks are told last, when the new record and the undo are both in place.
    m_undo = std::exchange(m_record, std::move(record));
    m_recallUndo.reset();
    m_banks.changed(m_kind, m_number, m_fileEntry);
}

bool LibraryEntry::setText(QString& field, const QVariant& v, int length)
{
    if (!v.canConvert<QString>())
        return false;
    // Longer text is cut, not refused.
    field = v.toString().left(length);
    return true;
}

bool LibraryEntry::setFlag(bool& field, const QVariant& v)
{
    bool number = false;
    const int value = v.toInt(&number);
    // Any number but 0 sets the flag, so 2 reads back as true. Text that is no number writes false
    // here, but the result makes edit() discard it.
    field = value != 0;
    return number;
}

bool LibraryEntry::setLink(int& field, const QVariant& v)
{
    bool number = false;
    const int value = v.toInt(&number);
    // Takes kNoLink itself or a row of the entry list. The row at kNoLinkIndex is "none" and is
    // stored as kNoLink; -1 is refused.
    if (!number || (value != kNoLink && (value < 0 || value > kNoLinkIndex)))
        return false;
    field = value == kNoLinkIndex ? kNoLink : value;
    return true;
}

bool LibraryEntry::setChoice(int& field, const QVariant& v, int count)
{
    bool number = false;
    const int value = v.toInt(&number);
    // With the five remote labels, 4 is taken and 5 is refused.
    if (!number || value < 0 || value >= count)
        return false;
    field = value;
    return true;
}

int LibraryEntry::choices(int tableId)
{
    return libraryListSize(tableId);
}

} // namespace Console
