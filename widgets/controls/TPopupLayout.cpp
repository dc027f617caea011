/*
 * Places labels in a grid, then walks it for the arrow keys. The constructor cuts the list into
 * groups, and addGroup() appends their cells in label order, so an index into m_cells is a label
 * index. Left and right step through that order; up and down search by position, because rows may
 * be partly filled.
 */
#include "widgets/controls/TPopupLayout.h"

#include <algorithm>

namespace {

int divideRoundingUp(int dividend, int divisor)
{
    return (dividend - 1) / divisor + 1;
}

/// The size of group number `group`, which begins at label `first`.
int groupSize(const QStringList& labels, int first, size_t group, const TPopupLayout::Rules& rules)
{
    const int remaining = int(labels.size()) - first;
    if (!rules.grouping)
        return remaining;
    if (!rules.groupSizes.empty()) {
        // The last size serves later groups too; a size of 0 falls through to the prefix match.
        if (const int size = rules.groupSizes[std::min(group, rules.groupSizes.size() - 1)]; size > 0)
            return std::min(size, remaining);
    }
    // At least one character, since any label starts with an empty prefix.
    const QString prefix = labels[first].left(std::max(rules.matchCount, 1));
    int size = 1;
    while (size < remaining && labels[first + size].startsWith(prefix))
        ++size;
    return size;
}

} // namespace

TPopupLayout::TPopupLayout(const QStringList& labels, const Rules& rules) : m_columns(std::max(rules.columns, 1))
{
    for (size_t group = 0; m_cells.size() < labels.size(); ++group)
        addGroup(groupSize(labels, int(m_cells.size()), group, rules));
}

void TPopupLayout::addGroup(int size)
{
    for (int rowsLeft = divideRoundingUp(size, m_columns); rowsLeft > 0; --rowsLeft, ++m_rows) {
        // Dividing what is left by the rows left keeps the rows even: 25 labels in 12 columns give
        // rows of 9, 8 and 8.
        const int inRow = divideRoundingUp(size, rowsLeft);
        for (int column = 0; column < inRow; ++column)
            m_cells.append({column, m_rows});
        size -= inRow;
    }
}

int TPopupLayout::neighbour(int index, Qt::Key arrow) const
{
    const int count = int(m_cells.size());
    if (count == 0)
        return -1;
    // Without a selection, any arrow enters the grid at its first label.
    if (index < 0 || index >= count)
        return 0;
    if (arrow == Qt::Key_Left || arrow == Qt::Key_Right)
        return (index + (arrow == Qt::Key_Left ? count - 1 : 1)) % count;
    return verticalNeighbour(index, arrow == Qt::Key_Up ? -1 : 1);
}

int TPopupLayout::verticalNeighbour(int index, int direction) const
{
    // The places are numbered down each column in turn, so the end of one column leads into the next.
    const int places = m_rows * m_columns;
    int place = m_cells[index].x() * m_rows + m_cells[index].y();
    for (int step = 0; step < m_rows; ++step) {
        // Adding the total keeps the remainder from going negative when moving up from place 0.
        place = (place + direction + places) % places;
        if (const auto found = m_cells.indexOf(QPoint(place / m_rows, place % m_rows)); found >= 0)
            return int(found);
    }
    return -1;
}
