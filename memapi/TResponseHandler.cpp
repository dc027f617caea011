#include "memapi/TResponseHandler.h"

#include <QDeadlineTimer>

TResponseHandler::TResponseHandler(IMemAPI& memory) : m_memory(memory)
{
    m_memory.MAPI_setResponseHandler(this);
}

HRESULT TResponseHandler::wait(const void* data, int length, int timeoutMs)
{
    // Sent without the mutex: the thread that delivers the reply holds the memory lock, which sending may need.
    const HRESULT sendResult = length > 0 ? m_memory.MAPI_sendMIDI(data, length) : S_OK;
    const bool sent = SUCCEEDED(sendResult);

    QMutexLocker locker(&m_mutex);
    const QDeadlineTimer deadline(sent ? timeoutMs : 0);
    while (!m_reply && m_replyCondition.wait(&m_mutex, deadline)) {
    }
    const HRESULT reply = m_reply.value_or(ERROR_TIMEOUT);
    locker.unlock();

    m_memory.MAPI_setResponseHandler(nullptr);
    deleteLater();
    // A reply of 0 only says that nothing went wrong at the console's end: it cannot make a failed send succeed.
    return reply == S_OK && !sent ? sendResult : reply;
}

void TResponseHandler::msgReceived(HRESULT code)
{
    const QMutexLocker locker(&m_mutex);
    m_reply = code;
    m_replyCondition.wakeAll();
}
