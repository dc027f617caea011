#pragma once

#include "widgets/graphs/TBoundGraph.h"

/// A graph that is drawn over a background image, and asks for that image's size.
class VX9T_EXPORT TPictureGraph : public TBoundGraph {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    const QPixmap& pixmap() const { return m_background; }
    QSize sizeHint() const override;

public slots:
    void setPixmap(const QPixmap& background);

protected:
    using TBoundGraph::TBoundGraph;

private:
    QPixmap m_background;
};
