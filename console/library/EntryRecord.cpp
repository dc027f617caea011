/*
 * Turns a library entry into bytes and back. Both directions share one list of attributes, walked
 * by a Writer or a Reader, and then handle the cells as counted records. Decoding checks counts,
 * lengths and ranges as it goes, and a failed check rejects the entry as a whole.
 */
#include "console/library/EntryRecord.h"

#include "console/library/LibraryKinds.h"
#include "console/library/LibraryLists.h"
#include "memapi/ValueTable.h"

#include <QDataStream>

namespace Console {
namespace {

/// The first byte, which keeps the bytes of an entry apart from those that mean "empty".
constexpr quint8 kMark = 'E';
constexpr quint8 kVersion = 1;
constexpr int kLastLinkedEntry = kNoLinkIndex - 1;
constexpr quint32 kMaxCells = 100000;

bool linkInRange(int link)
{
    return link == kNoLink || (link >= 0 && link <= kLastLinkedEntry);
}

bool attributesInRange(const EntryRecord& entry)
{
    // Text sizes are counted in UTF-16 units, not in bytes. Remote and transport are positions in
    // their lists, so the size of the list is the first value refused.
    return entry.title.size() <= EntryRecord::kTitleLength && entry.comment.size() <= EntryRecord::kCommentLength &&
           linkInRange(entry.inPatch) && linkInRange(entry.outPatch) && linkInRange(entry.headAmpPatch) &&
           std::ranges::all_of(entry.gpi, [](int state) { return state >= 0 && state < EntryRecord::kGpiStates; }) &&
           entry.remote >= 0 && entry.remote < libraryListSize(Table::RemoteTargets) && entry.transport >= 0 &&
           entry.transport < libraryListSize(Table::TransportTargets);
}

template <typename Stream, typename Entry>
void attributes(Stream& stream, Entry& entry)
{
    // The order here is the order of the bytes. Moving, adding or dropping a field makes bytes
    // written earlier unreadable or, worse, misread, unless kVersion changes with it.
    stream& entry.title& entry.comment& entry.time& entry.inPatch& entry.outPatch& entry.headAmpPatch;
    for (auto& word : entry.midi)
        stream& word;
    stream& entry.tx;
    for (auto& state : entry.gpi)
        stream& state;
    stream& entry.remote& entry.transport& entry.recallSafe& entry.recallNotSafe& entry.protect;
}

// Texts go as a length and UTF-8, so that a damaged length is noticed before anything is allocated.
void writeText(QDataStream& stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    stream << quint32(bytes.size());
    stream.writeRawData(bytes.constData(), int(bytes.size()));
}

void readText(QDataStream& stream, QString& text)
{
    quint32 length = 0;
    stream >> length;
    // A length of 5000 with 20 bytes left marks the stream as corrupt. QDataStream keeps its first
    // error, so callers can read several fields and look at the status once.
    if (stream.status() != QDataStream::Ok || length > stream.device()->bytesAvailable()) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QByteArray bytes(length, Qt::Uninitialized);
    stream.readRawData(bytes.data(), int(length));
    text = QString::fromUtf8(bytes);
}

// One walk over the fields serves both directions.
struct Writer {
    QDataStream& stream;
    template <typename Value>
    Writer& operator&(const Value& value)
    {
        // An int goes as qint32, which fixes it at four bytes; the flags, the MIDI words and the
        // time use Qt's own operators.
        if constexpr (std::is_same_v<Value, int>)
            stream << qint32(value);
        else if constexpr (std::is_same_v<Value, QString>)
            writeText(stream, value);
        else
            stream << value;
        return *this;
    }
};

struct Reader {
    QDataStream& stream;
    template <typename Value>
    Reader& operator&(Value& value)
    {
        if constexpr (std::is_same_v<Value, int>) {
            qint32 number = 0;
            stream >> number;
            value = number;
        } else if constexpr (std::is_same_v<Value, QString>) {
            readText(stream, value);
        } else {
            stream >> value;
        }
        return *this;
    }
};

QDataStream& fixed(QDataStream& stream)
{
    // Qt's encoding of QDateTime depends on the stream version, so both directions must pin the
    // same one.
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setByteOrder(QDataStream::BigEndian);
    return stream;
}

} // namespace

QByteArray encodeEntry(int kind, const EntryRecord& entry)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    fixed(stream) << kMark << kVersion << quint8(kind);
    Writer writer{stream};
    attributes(writer, entry);
    stream << quint32(entry.cells.size());
    for (const DocumentContent::Record& cell : entry.cells) {
        writeText(stream, cell.element);
        writeText(stream, cell.parameter);
        stream << quint32(cell.values.size());
        for (const int value : cell.values)
            stream << qint32(value);
    }
    return bytes;
}

std::optional<EntryRecord> decodeEntry(int kind, const QByteArray& bytes)
{
    QDataStream stream(bytes);
    quint8 mark = 0, version = 0, ofKind = 0;
    fixed(stream) >> mark >> version >> ofKind;
    // Empty input reads as 0 and fails on the mark.
    if (mark != kMark || version != kVersion || ofKind != kind)
        return {};
    EntryRecord entry;
    Reader reader{stream};
    attributes(reader, entry);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > kMaxCells || !attributesInRange(entry))
        return {};
    for (quint32 index = 0; index < count; ++index) {
        DocumentContent::Record cell;
        quint32 channels = 0;
        readText(stream, cell.element);
        readText(stream, cell.parameter);
        stream >> channels;
        // Checked before the resize: a value takes four bytes, so a channel count above the size
        // of the whole entry cannot be true.
        if (stream.status() != QDataStream::Ok || channels > quint32(bytes.size()))
            return {};
        cell.values.resize(channels);
        for (int& value : cell.values)
            reader& value;
        if (stream.status() != QDataStream::Ok || !holdsCell(kind, cell))
            return {};
        entry.cells.push_back(std::move(cell));
    }
    // Bytes left over mean that the counts did not describe the entry.
    if (!stream.atEnd())
        return {};
    // The bytes do not carry this flag; only decoding to the very end sets it.
    entry.valid = true;
    return entry;
}

} // namespace Console
