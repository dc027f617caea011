#pragma once

#include "platform/Export.h"

#include <QObject>
#include <QPoint>

namespace NS_Utilities {

/// Builds a frame of like cells, line by line. A subclass makes the cells.
class VX9T_EXPORT CGridLayout : public QObject {
    Q_OBJECT

public:
    CGridLayout(QWidget* parent, const QPoint& origin, int id, int count, int perLine, int hSpacing, int vSpacing,
                bool rowWise, const QPoint& firstCell);

    /// The frame, sized to its cells and not yet shown, in `parent` or else in this object's parent.
    QWidget* createGroup(QWidget* parent = nullptr);

    /// Makes cell `cellIndex` (from 1) at `*cellPos`, or returns null to leave it out.
    virtual QWidget* createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id) = 0;

signals:
    void widgetCreated(QWidget* cell);

private:
    QPoint m_origin;
    int m_id;
    int m_count;
    int m_perLine;
    QPoint m_spacing;
    bool m_rowWise;
    QPoint m_firstCell;
};

} // namespace NS_Utilities
