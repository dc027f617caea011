#pragma once

#include "platform/Export.h"

#include <QPoint>
#include <QStringList>

#include <vector>

/// Where the labels of a popup lie in its grid. Each group of labels begins a row and spreads evenly over its rows.
class VX9T_EXPORT TPopupLayout {
public:
    struct Rules {
        int columns = 12;
        bool grouping = true;
        /// Neighbours that begin with this many equal characters are one group.
        int matchCount = 1;
        /// Group sizes that hold over the match, where they are above 0. The last one repeats.
        std::vector<uint16_t> groupSizes;
    };

    TPopupLayout(const QStringList& labels, const Rules& rules);

    /// The column and row of a label.
    QPoint cellOf(int index) const { return m_cells[index]; }
    /// The label that an arrow key leads to, going round at the edges; -1 when there is none.
    int neighbour(int index, Qt::Key arrow) const;

private:
    void addGroup(int size);
    int verticalNeighbour(int index, int direction) const;

    int m_columns;
    int m_rows = 0;
    QList<QPoint> m_cells;
};
