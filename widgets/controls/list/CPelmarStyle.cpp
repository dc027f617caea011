/*
 * Paints a list's header from the list's own column layout, titles and colours. The section
 * painter fills the background, draws the divider, then lays out an upper title and a row of lower
 * ones. The strip to the right of the last column gets the same background, so the bar looks
 * continuous.
 */
#include "widgets/controls/list/CPelmarStyle.h"

#include "widgets/controls/list/CListWidge.h"

#include <QPainter>

namespace {

constexpr int kLeastHeight = 30;
constexpr int kLineThickness = 1;

Qt::Alignment alignmentOf(const TListColumns::SubColumn& part)
{
    return part.centred ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

CPelmarStyle::CPelmarStyle(CListWidge& list) : QHeaderView(Qt::Horizontal, &list), m_list(list)
{
    setMinimumSectionSize(0);
    setSectionResizeMode(Fixed);
}

QSize CPelmarStyle::sizeHint() const
{
    return {length(), std::max(kLeastHeight, 2 * fontMetrics().height() + kLineThickness)};
}

void CPelmarStyle::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    // With columns totalling 300 pixels, scrolled by 40, the strip starts at x = 260. It is empty
    // once the columns reach the right edge.
    const QRect afterLastColumn = viewport()->rect().adjusted(length() - offset(), 0, 0, 0);
    if (!afterLastColumn.isEmpty())
        paintBackground(painter, afterLastColumn);
}

void CPelmarStyle::paintBackground(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, m_list.getColTitle());
    painter.fillRect(area.adjusted(0, area.height() - kLineThickness, 0, 0), m_list.getcolTitleBorder());
}

void CPelmarStyle::paintSection(QPainter* painter, const QRect& section, int column) const
{
    const TListColumns& columns = m_list.columnLayout();
    paintBackground(*painter, section);
    if (m_list.ColumnDivide(column))
        painter->fillRect(section.adjusted(section.width() - kLineThickness, 0, 0, 0), m_list.getcolTitleBorder());

    painter->setPen(m_list.getColourTitleTxt());
    QRect area = section.adjusted(0, kLineThickness, 0, -kLineThickness);
    painter->drawText(area, Qt::AlignTop | alignmentOf(columns.subColumn(column, 0)),
                      m_list.getColumnText(column, 0, false));
    // The upper title spans the section, but each lower title gets only its sub-column's width,
    // and the area then moves right by that much. A column without sub-columns has no lower
    // titles.
    for (int index = 0; const TListColumns::SubColumn& part : columns.subColumns(column)) {
        area.setWidth(part.width(m_list.getExpanded()));
        painter->drawText(area, Qt::AlignBottom | alignmentOf(part), m_list.getColumnText(column, index++, true));
        area.translate(area.width(), 0);
    }
}
