#pragma once

#include <QPoint>

class CGridView;
class QScrollArea;

/// Scrolls `view`, which holds `grid`, until the cell's centre and two cells' width around it are in sight. The patch
/// and the group windows follow their keyboard cursors with it.
void scrollCellIntoView(QScrollArea& view, const CGridView& grid, QPoint cell);
