#pragma once

#include "artwork/Row.h"
#include "utilities/Theme.h"

#include <QPainter>

namespace Artwork {

struct CaptionStyle {
    int pixelSize = 10;
    QColor colour = Theme::kDim;
    bool bold = false;
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;
    /// Added to the advance of each character, in pixels: a narrow room may draw its numbers closer.
    qreal spacing = 0;

    /// This style with what the row's "font", "bold", "align" and "spacing" say.
    CaptionStyle adjustedBy(const Row& row) const;
};

/// Centres the capitals between the top and the bottom of `room`; "\n" starts a new line. Fails when the text does
/// not fit.
void drawCaption(QPainter& painter, const QRect& room, const QString& text, const CaptionStyle& style = {});

} // namespace Artwork
