#include "widgets/controls/CMenuObject.h"

#include "widgets/controls/ButtonRelease.h"

#include <QMouseEvent>

CMenuObject::CMenuObject(QWidget* parent, const char* name) : QMenu(parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void CMenuObject::openBelow(QWidget& source)
{
    m_source = &source;
    setNoReplayFor(&source);
    popup(source.mapToGlobal(QPoint(0, source.height())));
}

void CMenuObject::mouseReleaseEvent(QMouseEvent* event)
{
    // The release that ends the opening click lies outside, and must leave the menu open.
    if (rect().contains(event->position().toPoint()))
        QMenu::mouseReleaseEvent(event);
}

void CMenuObject::closeEvent(QCloseEvent* event)
{
    event->accept();
    sendButtonRelease(m_source);
}
