#include "widgets/controls/TBoundControl.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemSilentHelper.h"

#include <QPointer>
#include <QWidget>

void TBoundControl::connectMemAPI()
{
    if (!isBound())
        return;
    for (const Cell& cell : observedCells())
        observe(cell);
    if (m_traits.updatesAtConnect)
        process(nullptr, kValueChanged, 0);
}

void TBoundControl::refollow(uint32_t extra)
{
    stopObserving();
    observe(followedCell());
    process(nullptr, kValueChanged, extra);
}

void TBoundControl::process(const uint8_t* data, int operation, uint32_t extra)
{
    if (receive(data, operation, extra) && !postedToGuiThread() && isFollowing())
        handleProcess(data, operation, extra);
}

void TBoundControl::showEditState()
{
    if (m_traits.followsEditState)
        setWidgetShowState(qobject_cast<QWidget*>(m_owner));
}

void TBoundControl::handleProcess(const uint8_t* data, int operation, uint32_t extra)
{
    const Cell cell = followedCell();
    showEditState();
    if (m_traits.takesRange) {
        const TMemSilentHelper silence(m_silent);
        const bool valid = cell.isValid();
        showRange(valid ? minimumValue(*memAPI(), cell) : 0, valid ? maximumValue(*memAPI(), cell) : 0);
    }

    const int asked = operation <= m_traits.lastOperation ? operation : kValueChanged;
    const int value = cell.isValid() ? valueForOperation(cell, data, asked) : 0;
    const QPointer alive(m_owner);
    TMemSilentHelper silence(m_silent, operation);
    showValue(value, operation, extra);
    if (!alive)
        silence.abandon();
}
