/*
 * Paints a list row one displayed column at a time and passes changes of height and visibility on
 * to the view. paintCell() fills the background, walks the column's parts from left to right for
 * lines and contents, and draws the drop mark last so that nothing covers it. The subclass
 * supplies text, pictures and sort order; colours, line thickness and the expanded state are set
 * on the row from outside.
 */
#include "widgets/controls/list/CListWidgeItem.h"

#include "widgets/controls/list/CListWidge.h"

#include <QPainter>

#include <algorithm>

namespace {

/// How far the drop marks reach into the first column.
constexpr int kMarkSize = 5;
constexpr int kMarkStroke = 2;

} // namespace

// The height and expanded state are copied from the list here; later changes must be set on the
// row. The subclass part does not exist yet, so nothing that runs during the insertion may call a
// pure virtual method.
CListWidgeItem::CListWidgeItem(int number, CListWidge* list)
    : QTreeWidgetItem(UserType), m_list(list), m_number(number), m_height(list->getRowHeight()),
      m_expanded(list->getExpanded())
{
    // Dragging starts disabled; setDragEnabled() adds that flag.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    list->insertTopLevelItem(0, this);
}

// Every TRowPointer to this row shares this cell, so all of them read null from here on, while the
// cell itself lives until the last one is gone.
CListWidgeItem::~CListWidgeItem()
{
    *m_self = nullptr;
}

bool CListWidgeItem::operator<(const QTreeWidgetItem& other) const
{
    // Equal rows give 0 and hence false, as a strict ordering needs. The cast is there because
    // compare() takes a non-const row.
    return compare(const_cast<QTreeWidgetItem*>(&other), 0, true) < 0;
}

bool CListWidgeItem::doubleClicked(int, const QPoint&)
{
    return false;
}

void CListWidgeItem::setHeight(int height)
{
    // A new layout is requested just when the height really differs.
    if (std::exchange(m_height, height) != height)
        m_list->scheduleDelayedItemsLayout();
}

void CListWidgeItem::setVisible(bool visible)
{
    if (visible != isVisible())
        setHidden(!visible);
}

void CListWidgeItem::setDummyItem(bool dummy)
{
    m_dummy = dummy;
    setFlags(flags().setFlag(Qt::ItemIsSelectable, !dummy));
}

CListWidgeItem* CListWidgeItem::itemAbove() const
{
    return asRow(m_list->itemAbove(this));
}

CListWidgeItem* CListWidgeItem::itemBelow() const
{
    return asRow(m_list->itemBelow(this));
}

void CListWidgeItem::paintCell(QPainter& painter, int column, int width)
{
    const Colours& colours = isSelected() ? m_selected : m_normal;
    painter.fillRect(0, 0, width, m_height, colours.back);
    const auto subColumns = m_list->columnLayout().subColumns(column);
    if (subColumns.empty())
        return;

    painter.setPen(colours.text);
    int x = 0;
    // Only the first part's data column is looked up; the others are counted on from it, so the
    // parts of a displayed column must have consecutive data columns.
    int dataColumn = m_list->getRealColumn(column, 0);
    for (const TListColumns::SubColumn& part : subColumns) {
        const QRect cell(x, 0, part.width(m_expanded), m_height);
        x += cell.width();
        if (part.divided)
            painter.fillRect(x - m_lineThickness, 0, m_lineThickness, m_height, m_verticalLine);
        painter.fillRect(cell.left(), m_height - m_lineThickness, cell.width(), m_lineThickness, m_horizontalLine);
        // Dummy rows still get their background and lines.
        if (!m_dummy)
            paintContents(painter, cell, dataColumn++, part.centred);
    }
    paintDropMark(painter, column, width);
}

void CListWidgeItem::paintContents(QPainter& painter, const QRect& cell, int dataColumn, bool centred)
{
    if (cellHasText(dataColumn, 0)) {
        painter.drawText(cell, centred ? Qt::AlignCenter : Qt::AlignVCenter, cellText(dataColumn, 0));
    } else if (!cell.isEmpty()) {
        const QPixmap picture = cellPixmap(dataColumn, isSelected());
        // Crops the picture to the cell: of a 40 x 30 picture in a 32 x 24 cell, the top left 32 x
        // 24 is drawn.
        painter.drawPixmap(cell.topLeft(), picture, picture.rect() & QRect({}, cell.size()));
    }
}

void CListWidgeItem::paintDropMark(QPainter& painter, int column, int width) const
{
    const QColor& colour = m_selected.back;
    const int right = width - 1;
    const int bottom = m_height - 1;
    // A triangle pointing right at the end of the first column. For width 100 and height 24 its
    // corners are (94, 4), (98, 11) and (94, 19).
    if (m_mark == kReplace && column == 0) {
        const QPoint arrow[] = {
            {right - kMarkSize, kMarkSize - 1}, {right - 1, bottom / 2}, {right - kMarkSize, m_height - kMarkSize}};
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(arrow, std::size(arrow));
    } else if (m_mark == kInsertAbove || m_mark == kInsertBelow) {
        // With the neighbour's mark this makes an arrow head and a line between the two rows.
        // Below, the mark sits on the row's bottom line, however thick that is.
        const bool above = m_mark == kInsertAbove;
        // With height 24 and thickness 1 this is 23, and the mark's line would fall on 24, outside
        // the row; std::min() below brings it back to 23. With thickness 3 it is 21, and the
        // mark's line is at 22.
        const int line = m_height - m_lineThickness;
        painter.setPen(QPen(colour, kMarkStroke));
        if (column == 0)
            painter.drawLine(width - kMarkSize, above ? kMarkSize : line - (kMarkSize - 1), width,
                             above ? 0 : line + 1);
        else
            painter.fillRect(0, above ? 0 : std::min(line + 1, bottom), width, 1, colour);
    }
}
