/*
 * Counts requests, and starts the timer only for the one that finds the count at 0, which is why
 * hold() can block them by setting it to 1.
 */
#include "addons/common/units/TCoalescedCall.h"

#include <QPointer>
#include <QTimer>

TCoalescedCall::TCoalescedCall(QObject* parent, std::chrono::milliseconds delay, std::function<void()> call,
                               DuringCall duringCall)
    : QObject(parent), m_delay(delay), m_call(std::move(call)), m_duringCall(duringCall)
{
}

void TCoalescedCall::request()
{
    if (m_pending++ == 0)
        QTimer::singleShot(m_delay, this, &TCoalescedCall::run);
}

void TCoalescedCall::run()
{
    if (m_duringCall == DuringCall::StartsNext) {
        // Cleared before the call, so that a request made during it finds 0 and starts a new
        // timer.
        m_pending = 0;
        m_call();
        return;
    }
    // The call may delete this object, and then the count must not be touched.
    const QPointer alive(this);
    m_call();
    if (alive)
        m_pending = 0;
}
