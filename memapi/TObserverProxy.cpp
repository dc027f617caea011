#include "memapi/TObserverProxy.h"

#include "memapi/MemoryAccess.h"
#include "memapi/ObserverDispatch.h"
#include "memapi/TMemProxyBasic.h"
#include "utilities/Threads.h"

#include <algorithm>

void TObserverProxy::activate(const uint8_t* data)
{
    announce(data, kValueChanged, 0);
}

bool TObserverProxy::event(QEvent* event)
{
    const auto* cellData = dynamic_cast<TCellDataEvent*>(event);
    if (cellData)
        announce(cellData->bytes.data(), kValueChanged, 0);
    return cellData != nullptr;
}

void TObserverProxy::addListener(const std::shared_ptr<TProxyLink>& link, IMemAPI& memory)
{
    // Before the list grows, so that a cell with many listeners does not look through them each time one joins.
    if (m_listeners.size() == m_listeners.capacity())
        std::erase_if(m_listeners, [](const auto& listener) { return !listener->proxy; });
    m_listeners.push_back(link);
    m_memory = &memory;
}

void TObserverProxy::removeListener(const TProxyLink& link)
{
    std::erase_if(m_listeners, [&](const auto& listener) { return listener.get() == &link; });
}

bool TObserverProxy::listens(const TProxyLink& link) const
{
    return std::ranges::any_of(m_listeners, [&](const auto& listener) { return listener.get() == &link; });
}

void TObserverProxy::announce(const uint8_t* data, int operation, uint32_t extra)
{
    emit trigger(data, operation, extra);
    if (!NS_Utilities::mainThreadRunning()) {
        for (const auto& link : m_listeners)
            postObserverEvent(*m_memory, link);
        return;
    }
    // A proxy that is told may make others join or leave: those that join hear the next change, those that leave
    // hear no more.
    const auto listeners = m_listeners;
    bool someHaveGone = false;
    for (const auto& link : listeners) {
        someHaveGone |= !link->proxy;
        if (link->proxy && listens(*link))
            link->proxy->process(data, operation, extra);
    }
    // So that changes of a closed window's cells are not handed on to nobody again and again.
    if (someHaveGone) {
        const TMemoryLock lock(*m_memory);
        std::erase_if(m_listeners, [](const auto& listener) { return !listener->proxy; });
    }
}
