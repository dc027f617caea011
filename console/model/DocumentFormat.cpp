/*
 * Turns a document into bytes and back. The bytes are a mark of eight characters, the length of
 * the body in four bytes, the body and its SHA-256 checksum. The outer parts are raw bytes on the
 * caller's stream, while the body goes through a stream of its own, so the caller's settings do
 * not reach it. Reading returns a document only after the mark, the length, the checksum and the
 * body have all passed.
 */
#include "console/model/DocumentFormat.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace Console {
namespace {

/// The last character is the version. The first had no libraries.
constexpr QByteArrayView kMark = "VX9TDOC2";
// Both marks must have the same length, since readDocument reads the head before it knows the
// version.
constexpr QByteArrayView kFirstMark = "VX9TDOC1";
constexpr auto kChecksum = QCryptographicHash::Sha256;
// This is 16 MiB. Both directions keep to it, so whatever writeDocument accepts can be read again.
constexpr quint32 kLargestBody = 16 << 20;

QByteArray encodeBody(const DocumentContent& content)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << content.windowLayout << quint32(content.libraries.size());
    for (const DocumentContent::LibraryEntry& entry : content.libraries)
        stream << quint8(entry.kind) << quint16(entry.number) << entry.bytes;
    // No count precedes the records. They run to the end of the body, so nothing can follow them.
    for (const DocumentContent::Record& record : content.records) {
        stream << record.element.toLatin1() << record.parameter.toLatin1() << quint16(record.values.size());
        for (const qint32 value : record.values)
            stream << value;
    }
    return body;
}

void decodeLibraries(QDataStream& stream, DocumentContent& content)
{
    quint32 count = 0;
    stream >> count;
    // Each entry takes at least its kind, number and length.
    constexpr int kSmallestEntry = 7;
    // With 20 bytes left there is room for 2 entries at most, so a count of 3 is refused before
    // any is read.
    if (count > stream.device()->bytesAvailable() / kSmallestEntry)
        return stream.setStatus(QDataStream::ReadCorruptData);
    for (quint32 index = 0; index < count && stream.status() == QDataStream::Ok; ++index) {
        quint8 kind = 0;
        quint16 number = 0;
        QByteArray bytes;
        stream >> kind >> number >> bytes;
        content.libraries.push_back({kind, number, std::move(bytes)});
    }
}

std::optional<DocumentContent> decodeBody(const QByteArray& body, bool withLibraries)
{
    DocumentContent content;
    QDataStream stream(body);
    stream >> content.windowLayout;
    if (withLibraries)
        decodeLibraries(stream, content);
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        QByteArray element;
        QByteArray parameter;
        quint16 count = 0;
        stream >> element >> parameter >> count;
        // If fewer values follow than the count says, the stream's status turns bad and the whole
        // content is dropped at the end.
        std::vector<int> values(count);
        for (qint32& value : values)
            stream >> value;
        content.records.push_back({QString::fromLatin1(element), QString::fromLatin1(parameter), std::move(values)});
    }
    return stream.status() == QDataStream::Ok ? std::optional(std::move(content)) : std::nullopt;
}

/// Fewer bytes when the stream ends before.
QByteArray readBytes(QDataStream& stream, qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    bytes.truncate(stream.readRawData(bytes.data(), int(count)));
    return bytes;
}

} // namespace

bool writeDocument(QDataStream& stream, const DocumentContent& content)
{
    const QByteArray body = encodeBody(content);
    QByteArray length(sizeof(quint32), Qt::Uninitialized);
    // The byte order is fixed by hand because writeRawData ignores the one set on the stream.
    qToBigEndian(quint32(body.size()), length.data());
    const QByteArray bytes = kMark.toByteArray() + length + body + QCryptographicHash::hash(body, kChecksum);
    // A body that is too large returns false before a byte is written. Otherwise a body of 100
    // bytes makes 144 in all.
    return body.size() <= kLargestBody && stream.writeRawData(bytes.data(), int(bytes.size())) == bytes.size();
}

std::optional<DocumentContent> readDocument(QDataStream& stream)
{
    const qsizetype headBytes = kMark.size() + sizeof(quint32);
    const QByteArray head = readBytes(stream, headBytes);
    const bool first = head.startsWith(kFirstMark);
    if (head.size() != headBytes || !(first || head.startsWith(kMark)))
        return {};
    const auto length = qFromBigEndian<quint32>(head.data() + kMark.size());
    // The limit is checked before readBytes allocates memory for the length.
    if (length > kLargestBody)
        return {};
    const QByteArray body = readBytes(stream, length);
    const QByteArray checksum = QCryptographicHash::hash(body, kChecksum);
    // A body cut short needs no test of its own, because the checksum after it then comes back
    // short and differs.
    if (readBytes(stream, checksum.size()) != checksum)
        return {};
    return decodeBody(body, !first);
}

} // namespace Console
