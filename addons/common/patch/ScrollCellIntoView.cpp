/*
 * Maps the cell's centre to the scrolled widget's coordinates, where ensureVisible expects it; the
 * margins are twice the cell's size.
 */
#include "addons/common/patch/ScrollCellIntoView.h"

#include "widgets/controls/grid/CGridView.h"

#include <QScrollArea>

void scrollCellIntoView(QScrollArea& view, const CGridView& grid, QPoint cell)
{
    QRect rect;
    grid.index2PixelRect(cell, rect);
    const QPoint centre = grid.mapTo(view.widget(), rect.center());
    view.ensureVisible(centre.x(), centre.y(), 2 * rect.width() + 2, 2 * rect.height() + 2);
}
