#pragma once

#include "memapi/IMemAPI.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <optional>

/// Sends one request to the console and waits for its reply. Make it with new: wait() ends it. The console library
/// derives from it and recognises its reply in match().
class VX9T_EXPORT TResponseHandler : public QObject {
public:
    explicit TResponseHandler(IMemAPI& memory);

    /// Sends the data, if any, and returns the reply's code, or ERROR_TIMEOUT when none comes. The caller must not
    /// hold the memory lock, under which replies are delivered.
    virtual HRESULT wait(const void* data, int length, int timeoutMs);
    virtual void match(short /*element*/, short /*parameter*/, short /*channel*/) {}
    virtual void match(const uint8_t* /*data*/, int /*length*/) {}

    /// Any thread, also before wait() has begun to wait.
    void msgReceived(HRESULT code);

private:
    IMemAPI& m_memory;
    std::optional<HRESULT> m_reply;
    QWaitCondition m_replyCondition;
    QMutex m_mutex;
};
