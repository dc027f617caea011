/*
 * Places cells along lines in one pass and sizes the frame around them from where the last cell
 * ended up. The constructor only stores the plan; createGroup makes the frame, asks the subclass
 * for one cell after another and announces the results through widgetCreated.
 */
#include "utilities/CGridLayout.h"

#include <QFrame>

#include <algorithm>
#include <optional>

namespace NS_Utilities {

// At least one cell a line, since createGroup divides by this number.
CGridLayout::CGridLayout(QWidget* parent, const QPoint& origin, int id, int count, int perLine, int hSpacing,
                         int vSpacing, bool rowWise, const QPoint& firstCell)
    : QObject(parent), m_origin(origin), m_id(id), m_count(count), m_perLine(std::max(perLine, 1)),
      m_spacing(hSpacing, vSpacing), m_rowWise(rowWise), m_firstCell(firstCell)
{
}

QWidget* CGridLayout::createGroup(QWidget* parent)
{
    auto* frame = new QFrame(parent ? parent : qobject_cast<QWidget*>(this->parent()));
    frame->setLineWidth(0);

    // A column-wise group is a row-wise one transposed, so x runs along a line here and y across the lines.
    const auto oriented = [this](QPoint point) { return m_rowWise ? point : point.transposed(); };
    const QPoint spacing = oriented(m_spacing);
    QPoint position = oriented(m_firstCell);
    QPoint cellSize;
    std::optional<int> lineExtent;
    for (int index = 1; index <= m_count; ++index) {
        // The subclass may move the cell through this pointer; the cells after it then follow on
        // from the moved place.
        QPoint cellPos = oriented(position);
        QWidget* cell = createCell(frame, &cellPos, index, m_id);
        // Receivers also get null here for a cell that was left out. Such a cell takes no room,
        // though its index still counts towards the line.
        emit widgetCreated(cell);
        if (!cell)
            continue;
        position = oriented(cellPos);
        cellSize = oriented({cell->width(), cell->height()});
        if (index % m_perLine != 0) {
            position.rx() += cellSize.x() + spacing.x();
            continue;
        }
        // The first full line sets the extent, as the last one may be shorter.
        if (!lineExtent)
            lineExtent = position.x() + cellSize.x();
        // After the last cell the position stays on its line. Moving on would make the frame one
        // line too tall: four cells of height 20, two a line and 1 apart, would give 62 and not
        // 41.
        if (index != m_count)
            position = {oriented(m_firstCell).x(), position.y() + cellSize.y() + spacing.y()};
    }

    const QPoint size = oriented({lineExtent.value_or(position.x() + cellSize.x()), position.y() + cellSize.y()});
    frame->setGeometry(m_origin.x(), m_origin.y(), size.x(), size.y());
    return frame;
}

} // namespace NS_Utilities
