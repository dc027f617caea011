#include "memapi/ObserverDispatch.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemProxyBasic.h"
#include "platform/appserver/TMarshallEvent.h"

namespace {

/// The target of one queued observer event, which owns it.
class K_Guard : public QObject {
public:
    K_Guard(std::shared_ptr<TProxyLink> proxyLink, IMemAPI& proxyMemory)
        : link(std::move(proxyLink)), memory(proxyMemory), document(proxyMemory.MAPI_qself())
    {
    }

    std::shared_ptr<TProxyLink> link;
    IMemAPI& memory;
    /// Goes when the memory is terminated, and so tells whether `memory` may still be used.
    QPointer<QObject> document;
};

void deliverObserverEvent(QObject* target)
{
    const auto& guard = *static_cast<K_Guard*>(target);
    if (!guard.document)
        return;
    guard.memory.MAPI_lock(true);
    if (guard.link->proxy)
        guard.link->proxy->process(nullptr, kValueChanged, 0);
    --guard.link->pendingEvents;
    if (!guard.document)
        return;
    guard.memory.MAPI_lock(false);
    guard.memory.MAPI_serviceFrequentTasks();
}

} // namespace

void postObserverEvent(IMemAPI& memory, const std::shared_ptr<TProxyLink>& link)
{
    const TMemoryLock lock(memory);
    if (link->pendingEvents > 0 || memory.MAPI_closingDown(false) == S_OK)
        return;
    ++link->pendingEvents;
    TMarshallEvent::post(std::make_unique<K_Guard>(link, memory), &deliverObserverEvent);
}
