#pragma once

#include "platform/Export.h"

#include <QStringList>

#include <span>
#include <vector>

/// The columns of a list, read from two texts in which ";" separates columns, ":" sub-columns and "?" the narrow
/// from the wide alternative.
///
///     sizes   "35.3;45?140;20:20"     the digit after the point holds flags: 1 centred, 2 divider
///     titles  "No.;IN?INPUT;GPI,1:2"  "," separates the upper line from the lower
class VX9T_EXPORT TListColumns {
public:
    struct SubColumn {
        int narrowWidth = 0;
        int wideWidth = 0;
        bool centred = false;
        bool divided = false;

        int width(bool expanded) const { return expanded ? wideWidth : narrowWidth; }
    };

    void setSizes(const QString& sizes);
    void setTitles(const QString& titles);
    const QString& sizes() const { return m_sizes; }
    const QString& titles() const { return m_titles; }

    /// As many as the longer of the two texts describes.
    int count() const;
    /// Empty for a column without a size.
    std::span<const SubColumn> subColumns(int column) const;
    /// One that does not exist is like its column's first.
    SubColumn subColumn(int column, int index) const;
    /// The column's part of the sizes.
    QString sizeText(int column) const;
    /// The column's part of the titles.
    QString titleText(int column) const;
    int width(int column, bool expanded) const;
    /// The position among the sub-columns of all columns.
    int dataColumn(int column, int index) const;
    QString title(int column, int index, bool lower, bool expanded) const;

private:
    struct Column {
        QString text;
        std::vector<SubColumn> subColumns;
        int firstDataColumn = 0;
    };
    struct Line {
        QString narrow;
        QString wide;
    };
    struct Title {
        Line upper;
        Line lower;
    };

    static Title parseTitle(const QString& text);
    bool hasSize(int column) const { return size_t(column) < m_columns.size(); }

    QString m_sizes;
    QString m_titles;
    std::vector<Column> m_columns;
    QList<QList<Title>> m_columnTitles;
};
