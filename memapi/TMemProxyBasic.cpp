/*
 * Ties a proxy to the observers of its cells through a shared link, so that observers and queued
 * events need not hold the proxy itself. Registration runs through the memory, which calls back
 * listenTo() and stopListeningTo() to keep the link and the key list in step.
 */
#include "memapi/TMemProxyBasic.h"

#include "memapi/ObserverDispatch.h"
#include "memapi/TObserverProxy.h"
#include "utilities/Threads.h"

TMemProxyBasic::TMemProxyBasic() : m_link(std::make_shared<TProxyLink>(this)) {}

TMemProxyBasic::~TMemProxyBasic()
{
    // Not through the memory, which may have gone first: the cells that this still listens to skip it from now on.
    m_link->proxy = nullptr;
}

int TMemProxyBasic::pendingEvents() const
{
    return m_link->pendingEvents;
}

void TMemProxyBasic::listenTo(TObserverProxy& observer, ObserverKey key, IMemAPI& memory)
{
    observer.addListener(m_link, memory);
    m_keys.push_back(key);
}

void TMemProxyBasic::stopListeningTo(TObserverProxy* observer, ObserverKey key)
{
    if (observer)
        observer->removeListener(*m_link);
    std::erase(m_keys, key);
}

bool TMemProxyBasic::postedToGuiThread()
{
    if (NS_Utilities::mainThreadRunning())
        return false;
    // The caller's data and operation are not carried over: the queued call is a plain
    // kValueChanged without data.
    MAPI_postObserverEvent(m_memory, this);
    return true;
}

void TMemProxyBasic::observe(const IMemAPI::TSingleBaseAddress& cell)
{
    if (m_memory && cell.isValid())
        m_memory->MAPI_registerObserver(this, cell.key(), nullptr);
}

void TMemProxyBasic::stopObserving()
{
    // The list is emptied first because each unregistration calls stopListeningTo(), which erases
    // from m_keys and would upset a loop over it.
    for (const ObserverKey key : std::exchange(m_keys, {})) {
        if (m_memory)
            m_memory->MAPI_unregisterObserver(this, key);
    }
}

HRESULT MAPI_postObserverEvent(IMemAPI* memory, TMemProxyBasic* proxy)
{
    if (memory && proxy)
        postObserverEvent(*memory, proxy->m_link);
    return S_OK;
}
