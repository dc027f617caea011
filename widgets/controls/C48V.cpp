#include "widgets/controls/C48V.h"

#include "memapi/MemoryAccess.h"
#include "utilities/Threads.h"

void C48V::connectMemAPI()
{
    if (!memAPI())
        return;
    m_follower.follow();
    showPort();
}

void C48V::disconnectMemAPI()
{
    m_follower.release();
    COnOffButton::disconnectMemAPI();
}

void C48V::handle_patchInChange(int)
{
    if (m_follower.portChanged())
        showPort();
}

void C48V::showPort()
{
    stopObserving();
    observe(m_follower.port());
    process(nullptr, kValueChanged, 0);
}

void C48V::process(const uint8_t* data, int operation, uint32_t)
{
    if (postedToGuiThread() || !isBound())
        return;
    setEnabled(m_follower.hasPort());
    const int value = m_follower.hasPort() ? valueForOperation(m_follower.port(), data, operation) : 0;
    handleProcessChange(operation, (value != 0) != invertedLogic());
}

void C48V::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !isBound() || !m_follower.hasPort() || m_silent > 0)
        return;
    const int powered = boolClipValue() != 0 ? boolClipValue() : 1;
    writeValue(*memAPI(), m_follower.port(), (state == On) != invertedLogic() ? powered : 0);
}
