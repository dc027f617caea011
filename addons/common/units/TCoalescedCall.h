#pragma once

#include <QObject>

#include <chrono>
#include <functional>

/// Makes one call for a burst of requests, a fixed time after the first of them; requests made during the call are
/// part of its burst. GUI thread only.
class TCoalescedCall : public QObject {
public:
    TCoalescedCall(QObject* parent, std::chrono::milliseconds delay, std::function<void()> call);

    void request();
    /// Drops every request until release().
    void hold() { m_pending = 1; }
    void release() { m_pending = 0; }

private:
    void run();

    std::chrono::milliseconds m_delay;
    std::function<void()> m_call;
    /// Requests since the last call.
    int m_pending = 0;
};
