#pragma once

#include <QPoint>

class CGridView;
class QScrollArea;

/// Scrolls `view`, which holds `grid`, until the cell and a margin of two cells around it are in sight.
void scrollCellIntoView(QScrollArea& view, const CGridView& grid, QPoint cell);
