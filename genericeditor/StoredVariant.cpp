/*
 * Decodes a variant recursively, checking each type number before any value is decoded. Lists and
 * maps are taken apart here, item by item, while plain values go to Qt's operator. Failure shows
 * only in the stream's status, so callers must check that and not the returned value.
 */
#include "genericeditor/StoredVariant.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr int kDeepestNesting = 16;
constexpr int kTypeBytes = 4;

constexpr QMetaType::Type kAcceptedTypes[] = {
    QMetaType::QString, QMetaType::Int,    QMetaType::UInt,        QMetaType::QRect,        QMetaType::UnknownType,
    QMetaType::Bool,    QMetaType::Double, QMetaType::LongLong,    QMetaType::ULongLong,    QMetaType::QByteArray,
    QMetaType::QPoint,  QMetaType::QSize,  QMetaType::QStringList, QMetaType::QVariantList, QMetaType::QVariantMap,
};

/// An empty value of the type, as it would be written to `stream`. Types are numbered differently in each version.
QByteArray emptyValue(QMetaType::Type type, const QDataStream& stream)
{
    QByteArray bytes;
    QDataStream sample(&bytes, QIODevice::WriteOnly);
    // The bytes are compared raw, so version and byte order must match those of the stream being
    // read.
    sample.setVersion(stream.version());
    sample.setByteOrder(stream.byteOrder());
    sample << QVariant(QMetaType(type));
    return bytes;
}

std::optional<QMetaType::Type> nextType(const QDataStream& stream)
{
    // Peeking leaves the number in place for whichever reader follows. With no device, or fewer
    // than four bytes left, nothing matches.
    const QByteArray number = stream.device() ? stream.device()->peek(kTypeBytes) : QByteArray();
    for (const QMetaType::Type type : kAcceptedTypes) {
        if (emptyValue(type, stream).first(kTypeBytes) == number)
            return type;
    }
    return std::nullopt;
}

QString readText(QDataStream& stream)
{
    QString text;
    stream >> text;
    return text;
}

/// The container grows with the items that are really there.
template <typename Container>
Container readItems(QDataStream& stream, const auto& readItemInto)
{
    const auto type = QMetaType::Type(QMetaType::fromType<Container>().id());
    quint32 count = 0;
    // Skips what precedes the count. Where a one-byte null flag follows the type, an empty list
    // takes 4 + 1 + 4 = 9 bytes, so 5 are skipped.
    stream.skipRawData(int(emptyValue(type, stream).size() - sizeof count));
    Container items;
    // If the count says 5 but the data ends after 2 items, the third read fails and ends the loop,
    // leaving an empty third item.
    for (stream >> count; count > 0 && stream.status() == QDataStream::Ok; --count)
        readItemInto(items);
    return items;
}

QVariant readNested(QDataStream& stream, int depth)
{
    const std::optional type = nextType(stream);
    // The outermost value has depth 0, so depth 16 is still read and 17 is refused.
    if (!type || depth > kDeepestNesting) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    switch (*type) {
    case QMetaType::QStringList:
        return readItems<QStringList>(stream, [&](QStringList& list) { list.append(readText(stream)); });
    case QMetaType::QVariantList:
        return readItems<QVariantList>(stream, [&](QVariantList& list) { list.append(readNested(stream, depth + 1)); });
    case QMetaType::QVariantMap:
        return readItems<QVariantMap>(stream, [&](QVariantMap& map) {
            // Read in its own statement, because the order in which arguments are evaluated is not
            // fixed.
            const QString key = readText(stream);
            map.insert(key, readNested(stream, depth + 1));
        });
    default:
        QVariant value;
        stream >> value;
        return value;
    }
}

} // namespace

QVariant readStoredVariant(QDataStream& stream)
{
    return readNested(stream, 0);
}
