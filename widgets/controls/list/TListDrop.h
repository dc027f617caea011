#pragma once

#include "widgets/controls/list/CListWidgeDrag.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <span>

/// One drop on a list, from its checks and questions to the last entry written. Rows never move: their entries do.
class TListDrop {
public:
    /// The target's drag location tells whether the rows replace or are inserted.
    TListDrop(CListWidgeItem& target, TDraggedRows dragged, bool fromSameList);

    /// May ask the user, so the list can be gone afterwards.
    void perform();

    /// What a drag carries of a row. Nothing when its entry cannot be read.
    static std::optional<QByteArray> recordOf(CListWidgeItem& row);

private:
    using Rows = std::span<const TRowPointer>;

    bool getDropConfirmatin();
    bool checkNoProtected();
    bool checkDropLocation() const;
    bool checkInsertValid();
    void reportUnwritable(CListWidgeItem& row);
    bool rowsExist() const;

    void fillWithItems(int first);
    void makeSpace();
    // Shift the entries of [first, end) by the length of the block. No row is written twice, so each can be undone.
    void moveItemsUp(int first, int end);
    void moveItemsDown(int first, int end);

    int count() const { return int(m_dragged.records.size()); }
    /// The position of the row with that number, or the number of rows.
    int positionOf(int number) const;
    /// As many of them as there are.
    Rows rowsFrom(int first, int rows) const;

    CListWidge& m_list;
    TDraggedRows m_dragged;
    bool m_fromSameList;
    CListWidgeItem::enum_DragInsertReplace m_mark;
    bool m_replace;
    /// The rows that have entries; positions count in these.
    RowList m_rows;
    int m_target;
};
