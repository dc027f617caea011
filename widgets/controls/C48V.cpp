/*
 * Shows and writes the switch cell of the port that the follower has found, applying inverted
 * logic in both directions.
 */
#include "widgets/controls/C48V.h"

#include "memapi/MemoryAccess.h"
#include "utilities/Threads.h"

void C48V::disconnectMemAPI()
{
    m_follower.release();
    COnOffButton::disconnectMemAPI();
}

void C48V::showValue(int value, int operation, uint32_t)
{
    handleProcessChange(operation, (value != 0) != invertedLogic());
}

void C48V::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !isBound() || !m_follower.hasPort() || m_silent > 0)
        return;
    // A clip value of 0 is replaced by 1, so that on and off differ.
    const int powered = boolClipValue() != 0 ? boolClipValue() : 1;
    writeValue(*memAPI(), m_follower.port(), (state == On) != invertedLogic() ? powered : 0);
}
