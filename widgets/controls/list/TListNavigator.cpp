/*
 * Moves the selection for keys, the scroll bar and moving contents, and keeps it off dummy rows.
 * Jumps, pages and steps go through select(), which makes one row current and scrolls it into
 * view. In centred mode a scroll bar action is taken back and replaced by a step of the selection,
 * while m_scrolling marks the navigator's own centring so that contentsMoving() does not take it
 * for another step.
 */
#include "widgets/controls/list/TListNavigator.h"

#include "widgets/controls/list/CListWidge.h"

#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

constexpr int kUp = 1;
constexpr int kDown = -1;

CListWidgeItem* neighbour(const CListWidgeItem& row, int direction)
{
    return direction > 0 ? row.itemAbove() : row.itemBelow();
}

bool isDummy(const CListWidgeItem* row)
{
    return row && row->getDummyItem();
}

CListWidgeItem* skipDummies(CListWidgeItem* row, int direction)
{
    // Null is not a dummy, so the walk ends with null when no real row lies that way. select()
    // ignores null.
    while (isDummy(row))
        row = neighbour(*row, direction);
    return row;
}

} // namespace

TListNavigator::TListNavigator(CListWidge& list) : m_list(list)
{
    QObject::connect(list.verticalScrollBar(), &QScrollBar::actionTriggered, &list,
                     [this](int action) { scrollBarUsed(action); });
}

// Keyboard and focus

bool TListNavigator::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
        select(skipDummies(m_list.firstChild(), kDown));
        return true;
    case Qt::Key_End: {
        const RowList rows = m_list.visibleRows();
        select(rows.empty() ? nullptr : skipDummies(rows.back(), kUp));
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        page(key == Qt::Key_PageUp ? kUp : kDown);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const CListWidgeItem* row = m_list.selectedItem();
        // The key is swallowed when the next row is a dummy, which keeps the view from selecting
        // it. Otherwise the view handles the key.
        return row && isDummy(neighbour(*row, key == Qt::Key_Up ? kUp : kDown));
    }
    default:
        return false;
    }
}

void TListNavigator::page(int direction)
{
    CListWidgeItem* row = m_list.selectedItem();
    if (!row)
        return;
    // A view 300 high with rows of 20 pages by 15 rows, or by 7 in centred mode. The walk ends
    // early at the last real row.
    for (int steps = m_list.visibleHeight() / std::max(row->height(), 1) / (m_centred ? 2 : 1); steps > 0; --steps) {
        CListWidgeItem* next = neighbour(*row, direction);
        if (!next || isDummy(next))
            break;
        row = next;
    }
    select(row);
}

void TListNavigator::select(CListWidgeItem* row)
{
    if (!row)
        return;
    m_list.setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ensureVisible(row);
}

void TListNavigator::ensureVisible(CListWidgeItem* row)
{
    if (!row)
        return;
    // Not scrollToItem(), which also scrolls sideways.
    const QRect area = m_list.itemRect(row);
    // bottom() is the last pixel inside, hence the + 1. In a view 100 high, a row from 90 to 109
    // scrolls by 10. A row above the view has a negative top and scrolls back by that much; one
    // taller than the view ends with its top at the edge.
    const int overhang = std::max(area.bottom() + 1 - m_list.visibleHeight(), 0);
    m_list.scrollBy(std::min(area.top(), overhang));
}

void TListNavigator::hideSelection()
{
    const QSignalBlocker silence(m_list);
    m_hiddenSelection = m_list.selectedRows();
    m_list.clearSelection();
}

void TListNavigator::restoreSelection()
{
    // Emptied even when a newer selection stands, so that the old one cannot return later.
    const RowList rows = std::exchange(m_hiddenSelection, {});
    // A newer selection stands: the window may have made one, or a click that arrived ahead of the focus.
    if (!m_list.selectedItem())
        m_list.selectSilently(rows);
}

// Centred mode

void TListNavigator::scrollABit(CListWidgeItem& row)
{
    const int height = std::max(row.height(), 1);
    // Whole rows only: in a view 300 high, a row 20 high with its top at 215 gives 65 / 20 = 3 and
    // scrolls by 60.
    const int steps = (m_list.itemRect(&row).top() - m_list.visibleHeight() / 2) / height;
    const QScopedValueRollback scrolling(m_scrolling, true);
    m_list.scrollBy(steps * height);
}

void TListNavigator::scrollToNextNotDummy(CListWidgeItem* row)
{
    if (!m_centred || !row)
        return;
    if (isDummy(row)) {
        m_list.clearSelection();
        select(skipDummies(row, row->number() < 0 ? kDown : kUp));
    } else {
        scrollABit(*row);
    }
}

void TListNavigator::scrollByItems(int rows)
{
    CListWidgeItem* row = m_list.selectedItem();
    // neighbour() uses only the sign of `rows`. A walk that meets a dummy or runs off the list
    // leaves the selection where it was, even if some of the steps were possible.
    for (int step = 0; row && !isDummy(row) && step < std::abs(rows); ++step)
        row = neighbour(*row, rows);
    if (!isDummy(row))
        select(row);
}

void TListNavigator::scrollBarUsed(int action)
{
    if (!m_centred)
        return;
    // The bar has moved its slider but not yet its value. Only the centring of a row changes that.
    QScrollBar& bar = *m_list.verticalScrollBar();
    const int distance = bar.sliderPosition() - bar.value();
    bar.setSliderPosition(bar.value());
    // At an end of its range a single step leaves the distance at 0, so the action has to tell the
    // direction. However large the distance, the selection moves one row.
    if (distance < 0 || action == QScrollBar::SliderSingleStepSub)
        scrollByItems(kUp);
    else if (distance > 0 || action == QScrollBar::SliderSingleStepAdd)
        scrollByItems(kDown);
}

void TListNavigator::contentsMoving(int y)
{
    const CListWidgeItem* row = m_list.selectedItem();
    if (!m_centred || m_scrolling || !row)
        return;
    // A move of less than a row keeps the selection as it is, with every row that it holds.
    if (const int steps = (y - m_list.verticalScrollBar()->value() / 2) / std::max(row->height(), 1); steps != 0) {
        scrollByItems(-steps);
        m_list.triggerUpdate();
    }
}

void TListNavigator::viewResized()
{
    if (!m_centred)
        return;
    // This comes before the centring, because showing or hiding dummies shifts the rows.
    fitDummyRows();
    if (CListWidgeItem* row = m_list.selectedItem())
        scrollABit(*row);
}

void TListNavigator::fitDummyRows()
{
    const CListWidgeItem* first = m_list.firstChild();
    if (!first)
        return;
    // A view 300 high with rows of 20 gives 7: on each side the first 7 dummies are shown and the
    // others hidden.
    const int half = m_list.visibleHeight() / std::max(first->height(), 1) / 2;
    int leading = 0;
    int trailing = 0;
    for (CListWidgeItem* row : m_list.rows()) {
        if (isDummy(row))
            row->setVisible((row->number() < 0 ? leading++ : trailing++) < half);
    }
}
