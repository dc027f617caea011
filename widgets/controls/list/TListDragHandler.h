#pragma once

#include "widgets/controls/list/CListWidgeItem.h"

#include <QTimer>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

/// The gesture of dragging rows: it starts a drag, marks where one would land and scrolls near the edges. What the
/// drop does to the entries is TListDrop's part.
class VX9T_EXPORT TListDragHandler {
public:
    explicit TListDragHandler(CListWidge& list);

    /// Returns when the drag is over, by which time the list may be gone.
    void startDrag();

    void enter(QDragEnterEvent& event);
    /// `point` is in the viewport's coordinates, and may lie outside it.
    void move(QDragMoveEvent& event, QPoint point);
    void leave();
    void drop(QDropEvent& event);
    void scrollStep();

private:
    using Mark = CListWidgeItem::enum_DragInsertReplace;

    Mark markAt(const QDragMoveEvent& event, CListWidgeItem* row, QPoint point) const;
    void showMarks(CListWidgeItem* target, Mark mark);
    void setMark(TRowPointer& marked, CListWidgeItem* row, Mark mark);
    void doMyAutoScroll(QPoint point);

    CListWidge& m_list;
    TRowPointer m_target;
    TRowPointer m_neighbour;
    QTimer m_scrollTimer;
    /// In pixels for each tick.
    int m_scrollDistance = 0;
};
