/*
 * Turns presses and double clicks strictly inside the hot rectangle into signals; neither handler
 * calls CLabelDisplay, so a double click opens no number box.
 */
#include "widgets/controls/CHotspotLabel.h"

#include <QMouseEvent>

void CHotspotLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_hotButtons & event->button() && m_hotSpot.contains(event->pos(), true))
        emit hotspotClicked();
}

void CHotspotLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_hotSpot.contains(event->pos(), true))
        return;
    emit hotspotDoubleClicked();
    emit hotspotDoubleClicked(event->modifiers());
}
