#include "widgets/controls/TBoundControl.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemSilentHelper.h"

#include <QPointer>
#include <QWidget>

void TBoundControl::connectMemAPI()
{
    if (!isBound())
        return;
    observe(address());
    if (m_traits.updatesAtConnect)
        process(nullptr, kValueChanged, 0);
}

void TBoundControl::process(const uint8_t* data, int operation, uint32_t extra)
{
    if (postedToGuiThread() || !isBound())
        return;
    if (m_traits.followsEditState)
        setWidgetShowState(m_widget);
    if (m_traits.takesRange) {
        const TMemSilentHelper silence(m_silent);
        showRange(minimumValue(*memAPI(), address()), maximumValue(*memAPI(), address()));
    }

    const int value =
        valueForOperation(address(), data, operation <= m_traits.lastOperation ? operation : kValueChanged);
    const QPointer alive(m_widget);
    TMemSilentHelper silence(m_silent, operation);
    showValue(value, operation, extra);
    if (!alive)
        silence.abandon();
}
