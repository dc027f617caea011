/*
 * Marks a focused widget with an outline in its own text colour.
 */
#include "widgets/controls/TextFace.h"

#include <QPainter>
#include <QWidget>

void drawFocusRect(QPainter& painter, const QWidget& widget)
{
    if (!widget.hasFocus())
        return;
    painter.setPen(QPen(widget.palette().color(QPalette::WindowText), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}
