#pragma once

#include "platform/Export.h"

#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

/// The rows of a drag.
struct VX9T_EXPORT TDraggedRows {
    /// In list order.
    std::vector<int> numbers;
    /// One for each number: the entry's bytes, or emptyRecord().
    QList<QByteArray> records;

    static QByteArray emptyRecord() { return QByteArray(1, kEmptyMark); }
    static bool isEmptyRecord(const QByteArray& record) { return record.size() <= 1 || record.front() == kEmptyMark; }

private:
    static constexpr char kEmptyMark = char(0xFF);
};

/// What is dragged between the lists of one kind of library. The body is a series of records, each led by its length
/// in 32 bits. The first holds the rows' numbers, 32 bits each, and one for each row follows. All is little-endian.
class VX9T_EXPORT CListWidgeDrag : public QMimeData {
    Q_OBJECT

public:
    CListWidgeDrag(QWidget* source, int contentType, const TDraggedRows& rows);

    static QString formatFor(int contentType);
    /// Nothing when the data is of another format, has no row, or is not whole.
    static std::optional<TDraggedRows> decode(const QMimeData& data, int contentType);

    /// The drag format for 0, else null.
    QString format(int index) const { return formats().value(index); }
    /// The body, whatever format is asked for.
    QByteArray encodedData(const char*) const { return data(format(0)); }
    QWidget* source() const { return m_source; }
    int firstNumber() const { return m_firstNumber; }

private:
    QPointer<QWidget> m_source;
    int m_firstNumber;
};
