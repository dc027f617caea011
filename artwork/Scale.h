#pragma once

#include "artwork/Row.h"

#include <QPainter>

namespace Artwork {

/// The ticks and numbers of a vertical scale whose ends are the top and bottom pixel rows of `room`.
void drawScale(QPainter& painter, const QRect& room, const Row& item);

} // namespace Artwork
