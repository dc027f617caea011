#pragma once

#include <QPainter>

namespace Artwork {

/// Draws a sign that the font lacks, such as an arrow or a filter's shape, in the middle of `room`.
void drawSymbol(QPainter& painter, const QRect& room, const QString& name, const QColor& colour);

} // namespace Artwork
