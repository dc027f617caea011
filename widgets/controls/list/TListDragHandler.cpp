/*
 * Follows a drag of rows from its start to the drop. Each move works out the row under the pointer
 * and the kind of landing, marks that row and perhaps its neighbour, and starts or stops the
 * scroll timer. The marked row is also the state that a drop relies on: without a target nothing
 * is accepted. Leaving and dropping both clear the marks and stop the scrolling.
 */
#include "widgets/controls/list/TListDragHandler.h"

#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/TListDrop.h"

#include <QDrag>
#include <QDropEvent>

namespace {

constexpr int kScrollZone = 15;
constexpr int kScrollDistance = 40;
constexpr int kScrollIntervalMs = 100;
/// A row has a band for inserting above it, one for replacing it and one for inserting below.
constexpr int kBands = 3;

/// Null unless the drag began in `list`.
const CListWidgeDrag* ownDrag(const QDropEvent& event, const CListWidge& list)
{
    const auto* drag = qobject_cast<const CListWidgeDrag*>(event.mimeData());
    // Drags from another list or another program give null, and markAt() then offers replacing
    // only.
    return drag && drag->source() == &list ? drag : nullptr;
}

} // namespace

TListDragHandler::TListDragHandler(CListWidge& list) : m_list(list)
{
    m_scrollTimer.setInterval(kScrollIntervalMs);
    m_scrollTimer.callOnTimeout(&list, &CListWidge::scrollTimerDone);
}

void TListDragHandler::startDrag()
{
    TDraggedRows dragged;
    bool readOnly = false;
    for (CListWidgeItem* row : m_list.selectedRows()) {
        const auto record = row->dragEnabled() ? TListDrop::recordOf(*row) : std::nullopt;
        // One selected row that cannot be dragged or gives no record cancels the whole drag, so a
        // partial selection is never carried.
        if (!record)
            return;
        dragged.numbers.push_back(row->number());
        dragged.records.append(*record);
        readOnly |= row->isReadOnly();
    }
    if (dragged.records.isEmpty())
        return;

    auto* drag = new QDrag(&m_list);
    drag->setMimeData(new CListWidgeDrag(&m_list, m_list.contentType(), dragged));
    // The result is of no interest: a move to another list leaves its source rows too.
    drag->exec(readOnly ? Qt::CopyAction : Qt::MoveAction);
}

void TListDragHandler::enter(QDragEnterEvent& event)
{
    event.setAccepted(CListWidgeDrag::decode(*event.mimeData(), m_list.contentType()).has_value());
}

void TListDragHandler::move(QDragMoveEvent& event, QPoint point)
{
    // Refused by default, so the early returns below leave the event ignored. It is accepted only
    // once showMarks() has set a target.
    event.ignore();
    if (!event.mimeData()->hasFormat(CListWidgeDrag::formatFor(m_list.contentType())))
        return;
    CListWidgeItem* row = m_list.viewport()->rect().contains(point) ? m_list.rowAt(point) : nullptr;
    const Mark mark = markAt(event, row, point);
    showMarks(mark == CListWidgeItem::kNoMark ? nullptr : row, mark);
    doMyAutoScroll(point);
    if (!m_target)
        return;
    event.accept();
    m_list.setFocus();
}

TListDragHandler::Mark TListDragHandler::markAt(const QDragMoveEvent& event, CListWidgeItem* row, QPoint point) const
{
    const CListWidgeDrag* own = ownDrag(event, m_list);
    if (!row || row->getDummyItem() || (own && own->firstNumber() == row->number()))
        return CListWidgeItem::kNoMark;
    const bool canInsert = own && event.dropAction() != Qt::CopyAction && !row->isReadOnly();
    // A row 18 pixels high has bands of 6: offsets 0 to 5 insert above, 6 to 11 replace and 12 to
    // 17 insert below. A band of 0 makes the whole row replace.
    const int band = canInsert ? row->height() / kBands : 0;
    const QRect area = m_list.itemRect(row);
    if (point.y() < area.top() + band)
        return CListWidgeItem::kInsertAbove;
    return point.y() > area.bottom() - band ? CListWidgeItem::kInsertBelow : CListWidgeItem::kReplace;
}

void TListDragHandler::showMarks(CListWidgeItem* target, Mark mark)
{
    // The neighbour is cleared before the target is set, because the old neighbour may be the new
    // target. In the other order its fresh mark would be wiped out.
    setMark(m_neighbour, nullptr, CListWidgeItem::kNoMark);
    setMark(m_target, target, mark);
    if (mark == CListWidgeItem::kInsertAbove)
        setMark(m_neighbour, target->itemAbove(), CListWidgeItem::kInsertBelow);
    else if (mark == CListWidgeItem::kInsertBelow)
        setMark(m_neighbour, target->itemBelow(), CListWidgeItem::kInsertAbove);
}

void TListDragHandler::setMark(TRowPointer& marked, CListWidgeItem* row, Mark mark)
{
    if (marked)
        marked->setDragLocation(CListWidgeItem::kNoMark);
    if (row)
        row->setDragLocation(mark);
    // The exchange stores the new row and hands back the old one, so both are repainted.
    m_list.repaintItem(std::exchange(marked, row));
    m_list.repaintItem(row);
}

void TListDragHandler::doMyAutoScroll(QPoint point)
{
    // Without a scroll bar there is no room below the view, so the lower zone moves up into it as far as it must.
    const QRect view = m_list.viewport()->rect();
    const int listBottom = m_list.height() - m_list.viewport()->y();
    const QRect upperZone(1, 1 - kScrollZone, view.width() - 2, kScrollZone - 1);
    QRect lowerZone = upperZone;
    // The upper zone covers y from -14 to -1, just above the viewport. In a view 200 pixels high
    // the lower zone covers 200 to 213 if the list extends that far. If the list ends at 200, it
    // covers 186 to 199.
    lowerZone.moveBottom(std::min(view.height() + upperZone.height(), listBottom) - 1);

    m_scrollDistance = upperZone.contains(point) ? -kScrollDistance : lowerZone.contains(point) ? kScrollDistance : 0;
    if (m_scrollDistance == 0)
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void TListDragHandler::scrollStep()
{
    m_list.scrollBy(m_scrollDistance);
}

void TListDragHandler::leave()
{
    showMarks(nullptr, CListWidgeItem::kNoMark);
    m_scrollTimer.stop();
    m_scrollDistance = 0;
}

void TListDragHandler::drop(QDropEvent& event)
{
    m_scrollTimer.stop();
    auto dragged = CListWidgeDrag::decode(*event.mimeData(), m_list.contentType());
    // The target comes from the last move, and its row may have gone since, so it is checked
    // together with the decoded data.
    event.setAccepted(dragged && m_target);
    if (event.isAccepted()) {
        const QPointer list(&m_list);
        m_list.setFocus();
        TListDrop(*m_target, std::move(*dragged), ownDrag(event, m_list)).perform();
        // Performing the drop may destroy the list, and everything below uses it.
        if (!list)
            return;
        // The end of the drag may hand the focus back to its source.
        QTimer::singleShot(0, &m_list, qOverload<>(&QWidget::setFocus));
    }
    // The marks are cleared only now, because the drop above still needs m_target.
    leave();
    m_list.slotSelectionChanged();
}
