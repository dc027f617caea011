#include "addons/common/units/TCoalescedCall.h"

#include <QPointer>
#include <QTimer>

TCoalescedCall::TCoalescedCall(QObject* parent, std::chrono::milliseconds delay, std::function<void()> call)
    : QObject(parent), m_delay(delay), m_call(std::move(call))
{
}

void TCoalescedCall::request()
{
    if (m_pending++ == 0)
        QTimer::singleShot(m_delay, this, &TCoalescedCall::run);
}

void TCoalescedCall::run()
{
    const QPointer alive(this);
    m_call();
    if (alive)
        m_pending = 0;
}
