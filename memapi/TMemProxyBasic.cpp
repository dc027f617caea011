#include "memapi/TMemProxyBasic.h"

#include "memapi/ObserverDispatch.h"
#include "memapi/TObserverProxy.h"
#include "utilities/Threads.h"

TMemProxyBasic::TMemProxyBasic() : m_link(std::make_shared<TProxyLink>(this)) {}

TMemProxyBasic::~TMemProxyBasic()
{
    // Not through the memory, which may have gone first.
    for (const Registration& registration : m_registrations)
        QObject::disconnect(registration.connection);
    m_link->proxy = nullptr;
}

int TMemProxyBasic::pendingEvents() const
{
    return m_link->pendingEvents;
}

void TMemProxyBasic::listenTo(TObserverProxy& observer, ObserverKey key, IMemAPI& memory)
{
    const auto relay = [link = m_link, &memory](const uint8_t* data, int operation, uint32_t extra) {
        if (!NS_Utilities::mainThreadRunning())
            postObserverEvent(memory, link);
        else if (link->proxy)
            link->proxy->process(data, operation, extra);
    };
    m_registrations.push_back(
        {key, QObject::connect(&observer, &TObserverProxy::trigger, &observer, relay, Qt::DirectConnection)});
}

void TMemProxyBasic::stopListeningTo(ObserverKey key)
{
    std::erase_if(m_registrations, [key](const Registration& registration) {
        if (registration.key == key)
            QObject::disconnect(registration.connection);
        return registration.key == key;
    });
}

bool TMemProxyBasic::postedToGuiThread()
{
    if (NS_Utilities::mainThreadRunning())
        return false;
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
    for (const Registration& registration : std::exchange(m_registrations, {})) {
        QObject::disconnect(registration.connection);
        if (m_memory)
            m_memory->MAPI_unregisterObserver(this, registration.key);
    }
}

HRESULT MAPI_postObserverEvent(IMemAPI* memory, TMemProxyBasic* proxy)
{
    if (memory && proxy)
        postObserverEvent(*memory, proxy->m_link);
    return S_OK;
}
