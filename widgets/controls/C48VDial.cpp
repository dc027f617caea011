#include "widgets/controls/C48VDial.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemSilentHelper.h"

#include <QEvent>

void C48VDial::setNamedAddress(const QString& name)
{
    setEnabled(true);
    CDial::setNamedAddress(name);
}

void C48VDial::connectMemAPI()
{
    if (!memAPI())
        return;
    m_follower.follow();
    showPort();
}

void C48VDial::disconnectMemAPI()
{
    m_follower.release();
    CDial::disconnectMemAPI();
}

void C48VDial::handle_patchInChange(int)
{
    if (m_follower.portChanged())
        showPort();
}

void C48VDial::showPort()
{
    stopObserving();
    observe(m_follower.port());
    process(nullptr, kValueChanged, 1);
}

void C48VDial::process(const uint8_t* data, int operation, uint32_t extra)
{
    if (postedToGuiThread() || !isBound())
        return;
    const IMemAPI::TSingleBaseAddress port = m_follower.port();
    const bool hasPort = m_follower.hasPort();
    {
        const TMemSilentHelper silence(m_silent);
        setRange(hasPort ? minimumValue(*memAPI(), port) : 0, hasPort ? maximumValue(*memAPI(), port) : 0);
    }
    setEnabled(hasPort);

    const int gain = hasPort ? valueForOperation(port, data, operation <= kCopy ? operation : kValueChanged) : 0;
    const TMemSilentHelper silence(m_silent, operation);
    showValue(gain, operation, extra);
}

int C48VDial::changeMemApiValue()
{
    m_follower.writeThroughPatch(value());
    return value();
}

bool C48VDial::event(QEvent* event)
{
    const bool handled = CDial::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::EnabledChange)
        emit enabledUpdate(isEnabled());
    return handled;
}
