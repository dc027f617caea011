#include "addons/common/ScrollCellIntoView.h"

#include "widgets/controls/grid/CGridView.h"

#include <QScrollArea>

void scrollCellIntoView(QScrollArea& view, const CGridView& grid, QPoint cell)
{
    QRect rect;
    grid.index2PixelRect(cell, rect);
    // The rectangle holds the first pixel of the lines after the cell, which the margins leave out.
    const int spanX = rect.right() - rect.left();
    const int spanY = rect.bottom() - rect.top();
    const QPoint centre = grid.mapTo(view.widget(), QPoint(rect.left() + spanX / 2, rect.top() + spanY / 2));
    view.ensureVisible(centre.x(), centre.y(), 2 * spanX + 2, 2 * spanY + 2);
}
