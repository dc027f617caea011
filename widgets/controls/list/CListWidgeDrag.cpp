/*
 * Packs dragged rows into one byte body and unpacks it again. The constructor writes the row
 * numbers first and the row records after them, and decode() relies on that order to match each
 * record with its number by position. The content type is part of the format name, so a list of
 * another type finds no data under its own name. Decoding gives all the rows or none.
 */
#include "widgets/controls/list/CListWidgeDrag.h"

#include <QtEndian>

namespace {

constexpr qsizetype kWordSize = sizeof(quint32);

void appendWord(QByteArray& bytes, quint32 word)
{
    const quint32 stored = qToLittleEndian(word);
    bytes.append(reinterpret_cast<const char*>(&stored), kWordSize);
}

void appendRecord(QByteArray& body, const QByteArray& record)
{
    appendWord(body, quint32(record.size()));
    body.append(record);
}

/// Empty when the body does not end with a record.
QList<QByteArray> splitRecords(QByteArrayView body)
{
    QList<QByteArray> records;
    while (body.size() >= kWordSize) {
        const auto length = qFromLittleEndian<quint32>(body.data());
        body = body.sliced(kWordSize);
        // Checked before the slicing below, which requires the length to lie within the body. A
        // record of length 0 passes and stays as an empty entry.
        if (length > size_t(body.size()))
            return {};
        records.append(body.first(length).toByteArray());
        body = body.sliced(length);
    }
    // One to three bytes left over are too few for a length, so the whole body is refused.
    return body.isEmpty() ? records : QList<QByteArray>();
}

} // namespace

CListWidgeDrag::CListWidgeDrag(QWidget* source, int contentType, const TDraggedRows& rows)
    : m_source(source), m_firstNumber(rows.numbers.empty() ? -1 : rows.numbers.front())
{
    QByteArray header;
    for (const int number : rows.numbers)
        appendWord(header, quint32(number));
    QByteArray body;
    appendRecord(body, header);
    for (const QByteArray& record : rows.records)
        appendRecord(body, record);
    setData(formatFor(contentType), body);
}

QString CListWidgeDrag::formatFor(int contentType)
{
    return QStringLiteral("vx9t_type:%2").arg(contentType);
}

std::optional<TDraggedRows> CListWidgeDrag::decode(const QMimeData& data, int contentType)
{
    TDraggedRows rows;
    rows.records = splitRecords(data.data(formatFor(contentType)));
    // A refused body gives no records and a drag without rows gives just the header. Either way
    // there is nothing to drop, and takeFirst() below needs a record.
    if (rows.records.size() < 2)
        return {};
    const QByteArray header = rows.records.takeFirst();
    // Two rows need a header of 2 * 4 = 8 bytes; any other size would leave numbers and records
    // unpaired.
    if (header.size() != rows.records.size() * kWordSize)
        return {};
    for (qsizetype at = 0; at < header.size(); at += kWordSize)
        rows.numbers.push_back(qFromLittleEndian<qint32>(header.data() + at));
    return rows;
}
