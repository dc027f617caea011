/*
 * Writes the dial's value through the patch to the followed port, and passes changes of its
 * enabled state on to other widgets.
 */
#include "widgets/controls/C48VDial.h"

#include <QEvent>

C48VDial::C48VDial(QWidget* parent, const char* name) : CDial(parent, name)
{
    // The port has no alternative default: asking for it shows the present value.
    traits().lastOperation = kCopy;
}

void C48VDial::setNamedAddress(const QString& name)
{
    setEnabled(true);
    CDial::setNamedAddress(name);
}

void C48VDial::disconnectMemAPI()
{
    m_follower.release();
    CDial::disconnectMemAPI();
}

int C48VDial::changeMemApiValue()
{
    m_follower.writeThroughPatch(value());
    return value();
}

bool C48VDial::event(QEvent* event)
{
    const bool handled = CDial::event(event);
    // Polish arrives before the first show, so listeners learn the starting state even without a
    // change.
    if (event->type() == QEvent::Polish || event->type() == QEvent::EnabledChange)
        emit enabledUpdate(isEnabled());
    return handled;
}
