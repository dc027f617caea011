#pragma once

#include "widgets/controls/list/CListWidgeItem.h"

class QKeyEvent;

/// Moves the selection of a list and scrolls after it. In centred mode scrolling *is* moving the selection: the
/// selected row stays in the middle, and dummy rows fill half a view before the first row and after the last.
class VX9T_EXPORT TListNavigator {
public:
    explicit TListNavigator(CListWidge& list);

    bool isCentred() const { return m_centred; }
    void setCentred(bool centred) { m_centred = centred; }

    /// False when the key is left to the view.
    bool handleKey(int key);
    void ensureVisible(CListWidgeItem* row);

    // Only the list with the focus shows a selection, so that the user sees what a command will act on.
    void hideSelection();
    void restoreSelection();
    void forgetSelection() { m_hiddenSelection.clear(); }

    /// Centres a row; for a dummy row it selects the nearest real one.
    void scrollToNextNotDummy(CListWidgeItem* row);
    /// Moves the selection up by `rows`, or down for a negative number, unless that leads to a dummy row.
    void scrollByItems(int rows);
    void contentsMoving(int y);
    void viewResized();

private:
    void select(CListWidgeItem* row);
    void page(int direction);
    void scrollABit(CListWidgeItem& row);
    void scrollBarUsed(int action);
    void fitDummyRows();

    CListWidge& m_list;
    bool m_centred = false;
    bool m_scrolling = false;
    RowList m_hiddenSelection;
};
