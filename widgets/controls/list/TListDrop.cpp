/*
 * Carries out one drop on a list. perform() runs the checks and questions, then either overwrites
 * the entries from the target on, or shifts the entries between the old and the new place of the
 * block and writes the block into the room gained. Positions are indexes into m_rows, not row
 * numbers; positionOf() translates. The dragged records keep the contents of the block, so its
 * rows may be overwritten before it is written again.
 */
#include "widgets/controls/list/TListDrop.h"

#include "interfaces/IPrefsQuery.h"
#include "utilities/Questions.h"
#include "widgets/controls/list/CListWidge.h"

#include <algorithm>

TListDrop::TListDrop(CListWidgeItem& target, TDraggedRows dragged, bool fromSameList)
    : m_list(*target.listView()), m_dragged(std::move(dragged)), m_fromSameList(fromSameList),
      m_mark(target.getDragLocation()), m_replace(m_mark == CListWidgeItem::kReplace || !fromSameList),
      m_rows(m_list.visibleRows())
{
    std::erase_if(m_rows, [](CListWidgeItem* row) { return row->getDummyItem(); });
    // A dummy target has just been removed, so the search ends at m_rows.size() and perform()
    // stops at its first test.
    m_target = int(std::find(m_rows.begin(), m_rows.end(), &target) - m_rows.begin());
}

std::optional<QByteArray> TListDrop::recordOf(CListWidgeItem& row)
{
    // An invalid row still gives a record, which fillWithItems() turns into clear(). Nothing is
    // returned only for a failed read.
    if (!row.isValid())
        return TDraggedRows::emptyRecord();
    QByteArray record;
    return row.getBuffer(record) ? std::optional(record) : std::nullopt;
}

// The bounds test comes first because the checks index m_rows with m_target. rowsExist() comes
// last, after the questions, and reads only the pointers held here, not the list.
void TListDrop::perform()
{
    // A drop that is refused or answered with No leaves the undo of the command before: each change clears it only
    // once it is sure to go ahead.
    if (rowsFrom(m_target, 1).empty() || !getDropConfirmatin() || !rowsExist())
        return;
    if (m_replace) {
        m_list.goClearAllUndo(true);
        fillWithItems(m_target);
    } else {
        makeSpace();
    }
}

int TListDrop::positionOf(int number) const
{
    return int(std::ranges::find_if(m_rows, [number](CListWidgeItem* row) { return row->number() == number; }) -
               m_rows.begin());
}

TListDrop::Rows TListDrop::rowsFrom(int first, int rows) const
{
    const Rows rest = Rows(m_rows).subspan(first);
    return rest.first(std::min(size_t(rows), rest.size()));
}

/// After a question: whether the window has left the rows, and so the list, alone.
bool TListDrop::rowsExist() const
{
    return std::ranges::all_of(m_rows, [](CListWidgeItem* row) { return row != nullptr; });
}

// Checks

bool TListDrop::getDropConfirmatin()
{
    if (!checkNoProtected() || !checkDropLocation() || !checkInsertValid())
        return false;
    CListWidgeItem& target = *m_rows[m_target];
    if (!m_replace || !TListCommands::getPreference(PrefConfirmStore, target))
        return true;
    // With 5 records dropped on the third row from the end, only 3 rows are left. After a Yes,
    // fillWithItems() writes the first 3 records.
    if (int(rowsFrom(m_target, count()).size()) < count())
        return TListCommands::confirm(m_list, CListWidge::tr("Too many rows are selected. \nStore anyway?"));
    return TListCommands::confirm(m_list, count() > 1 ? CListWidge::tr("Store to multiple locations")
                                                      : TListCommands::storeQuestion(target));
}

bool TListDrop::checkNoProtected()
{
    // For an insertion this loop is empty; makeSpace() checks the rows that it is going to write.
    for (CListWidgeItem* row : rowsFrom(m_target, m_replace ? count() : 0)) {
        if (row->isReadOnly() || row->isProtected()) {
            reportUnwritable(*row);
            return false;
        }
    }
    return true;
}

void TListDrop::reportUnwritable(CListWidgeItem& row)
{
    const QString format = CListWidge::tr("(%d) Is Read only or Protected");
    NS_Utilities::showError(&m_list, CListWidge::tr("Error"), QString::asprintf(qUtf8Printable(format), row.number()));
}

bool TListDrop::checkDropLocation() const
{
    const int first = m_dragged.numbers.front();
    const int last = m_dragged.numbers.back();
    const int target = m_rows[m_target]->number();
    // Rows 3 to 5 of the same list cannot be dropped on 4. Neither can 3 and 5 alone, as only the
    // two ends count.
    return !m_fromSameList || (first >= 0 && last >= 0 && (target < first || target > last));
}

bool TListDrop::checkInsertValid()
{
    // Widened so that the subtraction cannot overflow. 4, 5, 6 has no gap; 4, 6 differs by 2 and
    // is refused.
    const auto isGap = [](int number, int next) { return next - int64_t(number) != 1; };
    if (m_replace || std::ranges::adjacent_find(m_dragged.numbers, isGap) == m_dragged.numbers.end())
        return true;
    NS_Utilities::showError(&m_list, CListWidge::tr("Error"),
                            CListWidge::tr("Unsupported Operation: Separated rows cannot be inserted."));
    return false;
}

// Writing

void TListDrop::fillWithItems(int first)
{
    RowList written;
    for (int index = 0; const TRowPointer& row : rowsFrom(first, count())) {
        const QByteArray& record = m_dragged.records[index++];
        if (TDraggedRows::isEmptyRecord(record)) {
            row->clear();
        } else {
            row->setBuffer(record);
            written.push_back(row);
        }
    }
    // If only empty records are written, nothing is selected afterwards, and the stored selection
    // would come back with the focus.
    m_list.m_navigator.forgetSelection();
    m_list.setCurrentItem(m_rows[first], 0, QItemSelectionModel::Clear);
    m_list.selectSilently(written);
    m_list.triggerUpdate();
}

void TListDrop::makeSpace()
{
    // The block leaves [from, from + count) and is put in before the row at `gap`.
    const int from = positionOf(m_dragged.numbers.front());
    // Positions 2 to 4 dropped below 6 give from 2, count 3 and gap 7: the entries at 5 and 6 go
    // to 2 and 3, and the block is written from 7 - 3 = 4. A gap of 2 to 5 would change nothing.
    const int gap = m_target + (m_mark == CListWidgeItem::kInsertBelow);
    if (from + count() > int(m_rows.size()) || (gap >= from && gap <= from + count()))
        return;

    // An entry that cannot be read or written on the way would be lost. Protected entries may shift.
    const int first = std::min(from, gap);
    for (CListWidgeItem* row : rowsFrom(first, std::max(from + count(), gap) - first)) {
        if (row->isReadOnly())
            return reportUnwritable(*row);
        if (!recordOf(*row))
            return;
    }

    m_list.goClearAllUndo(true);
    if (gap > from) {
        moveItemsUp(from + count(), gap);
        fillWithItems(gap - count());
    } else {
        moveItemsDown(gap, from);
        fillWithItems(gap);
    }
}

void TListDrop::moveItemsUp(int first, int end)
{
    for (int source = first; source < end; ++source)
        m_list.copyElemToElem(m_rows[source], m_rows[source - count()]);
}

void TListDrop::moveItemsDown(int first, int end)
{
    // Backwards, because the destinations lie ahead. With a count of 2, entries 2 to 4 go 4 to 6,
    // 3 to 5, 2 to 4; starting at 2 would overwrite 4 before it was copied.
    for (int source = end - 1; source >= first; --source)
        m_list.copyElemToElem(m_rows[source], m_rows[source + count()]);
}
