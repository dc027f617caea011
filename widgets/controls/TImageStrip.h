#pragma once

#include "platform/Export.h"

#include <QPixmap>

class QPainter;

/// An image of equal cells: one row for each state, one column for each category. Copies share their pixels.
class VX9T_EXPORT TImageStrip {
public:
    TImageStrip() = default;
    TImageStrip(QPixmap image, int rows, int columns = 1);

    /// True without an image, a row or a column. Such a strip draws nothing.
    bool isNull() const { return cellSize().isEmpty(); }
    const QPixmap& image() const { return m_image; }
    int rows() const { return m_grid.height(); }
    int columns() const { return m_grid.width(); }
    QSize cellSize() const;

    /// A copy of one cell. To paint it, use draw(), which copies nothing.
    QPixmap cell(int row, int column = 0) const;
    void draw(QPainter& painter, QPoint position, int row, int column = 0) const;

    /// The disabled form, shared by all strips of the same image. It may have to be made, so ask for it when the
    /// control is disabled, not while painting.
    TImageStrip greyed() const;

private:
    QPixmap m_image;
    QSize m_grid{0, 0};
};
