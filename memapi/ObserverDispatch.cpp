#include "memapi/ObserverDispatch.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemProxyBasic.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"

#include <vector>

namespace {

using Links = std::vector<std::shared_ptr<TProxyLink>>;

/// The target of one queued observer event, which owns it: one proxy's, or a batch's in the order posted.
class K_Guard : public QObject {
public:
    K_Guard(Links proxyLinks, IMemAPI& proxyMemory)
        : links(std::move(proxyLinks)), memory(proxyMemory), document(proxyMemory.MAPI_qself())
    {
    }

    Links links;
    IMemAPI& memory;
    /// Goes when the memory is terminated, and so tells whether `memory` may still be used.
    QPointer<QObject> document;
};

/// The batch of the GUI thread, while one lives. GUI thread only.
struct WaitingEvents {
    IMemAPI* memory = nullptr;
    Links links;
};

WaitingEvents& waitingEvents()
{
    static WaitingEvents waiting;
    return waiting;
}

void deliverObserverEvent(QObject* target)
{
    const auto& guard = *static_cast<K_Guard*>(target);
    for (const std::shared_ptr<TProxyLink>& link : guard.links) {
        if (!guard.document)
            return;
        guard.memory.MAPI_lock(true);
        if (link->proxy)
            link->proxy->process(nullptr, kValueChanged, 0);
        --link->pendingEvents;
        if (!guard.document)
            return;
        guard.memory.MAPI_lock(false);
        guard.memory.MAPI_serviceFrequentTasks();
    }
}

void post(Links links, IMemAPI& memory)
{
    TMarshallEvent::post(std::make_unique<K_Guard>(std::move(links), memory), &deliverObserverEvent);
}

} // namespace

void postObserverEvent(IMemAPI& memory, const std::shared_ptr<TProxyLink>& link)
{
    const TMemoryLock lock(memory);
    if (link->pendingEvents > 0 || memory.MAPI_closingDown(false) == S_OK)
        return;
    ++link->pendingEvents;
    if (NS_Utilities::mainThreadRunning() && waitingEvents().memory == &memory)
        waitingEvents().links.push_back(link);
    else
        post({link}, memory);
}

TObserverEventBatch::TObserverEventBatch(IMemAPI& memory) : m_memory(memory)
{
    m_outermost = NS_Utilities::mainThreadRunning() && !waitingEvents().memory;
    if (m_outermost)
        waitingEvents().memory = &memory;
}

TObserverEventBatch::~TObserverEventBatch()
{
    if (!m_outermost)
        return;
    WaitingEvents& waiting = waitingEvents();
    waiting.memory = nullptr;
    if (!waiting.links.empty())
        post(std::exchange(waiting.links, {}), m_memory);
}
