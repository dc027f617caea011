#pragma once

#include "utilities/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace Theme {

/// The face of a place that a kind of channel lacks: a recess of fine diagonal lines, like no control. Header only,
/// so that the artwork tool draws it as the widgets do.
inline void drawAbsence(QPainter& painter, const QRectF& rect, qreal radius)
{
    constexpr qreal kPitch = 5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(rect, radius, radius);
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.fillRect(rect, kGround);
    painter.setPen(QPen(kPanel, 1));
    for (qreal x = rect.left() - rect.height(); x < rect.right(); x += kPitch)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

} // namespace Theme
