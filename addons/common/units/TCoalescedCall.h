#pragma once

#include <QObject>

#include <chrono>
#include <functional>

/// Makes one call for a burst of requests, a fixed time after the first of them. GUI thread only.
class TCoalescedCall : public QObject {
public:
    /// Whether a request that the call itself makes is part of its burst, or starts the next one.
    enum class DuringCall { JoinsBurst, StartsNext };

    TCoalescedCall(QObject* parent, std::chrono::milliseconds delay, std::function<void()> call,
                   DuringCall duringCall = DuringCall::JoinsBurst);

    void request();
    /// Drops every request until release().
    void hold() { m_pending = 1; }
    void release() { m_pending = 0; }

private:
    void run();

    std::chrono::milliseconds m_delay;
    std::function<void()> m_call;
    const DuringCall m_duringCall;
    /// Requests since the last call.
    int m_pending = 0;
};
