#pragma once

#include <QString>
#include <QStringList>

#include <span>

class CBaseListItem;
class CBaseListItemElem;

// The cells of a library row, one a data column. Every kind has the first three; the scene memory has them all.
namespace NSLibraryCommon {

enum class CellClass { Id, Text, Pix, PixGroup, Link, Date, Midi, PixNo, Choice };

struct CellRow {
    CellClass cellClass;
    const char* properties; ///< ";"-separated
    QStringList images;
    int tableId = 0;
    int maxLength = 0;
    const char* noDataText = nullptr;
    bool editable = false;
};

inline constexpr int kCommonCells = 3;
/// The first of the twelve GPI cells, which share one displayed column.
inline constexpr int kFirstGpiCell = 11;

std::span<const CellRow> sceneCells();
/// A new cell of that row for the row `number`.
CBaseListItemElem* makeCell(const CellRow& row, int column, CBaseListItem* owner, int number);

} // namespace NSLibraryCommon
