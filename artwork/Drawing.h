#pragma once

#include "artwork/Row.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace Artwork {

inline constexpr qreal kCornerRadius = 2.5;

/// `share` 0 gives `from`, 1 gives `to`.
QColor blend(const QColor& from, const QColor& to, float share);

/// The colour of a lamp or a meter segment that is off.
QColor unlit(const QColor& colour);

/// A vertical gradient over the rectangle.
QBrush shading(const QRectF& rect, const QColor& top, const QColor& bottom);

void fillRounded(QPainter& painter, const QRectF& rect, const QBrush& brush, qreal radius = kCornerRadius);

/// A rounded face inside an edge of one pixel.
void fillEdged(QPainter& painter, const QRectF& rect, const QBrush& face, const QBrush& edge,
               qreal radius = kCornerRadius);

using CellFunction = std::function<void(QPainter&, const QRect& cell, int index)>;

/// An image of `count` cells of the row's "size", one below the other, on the row's "ground". Each is drawn
/// antialiased and clipped, with its corner at 0, 0.
QImage paintCells(const Row& row, qsizetype count, const CellFunction& drawCell);

} // namespace Artwork
