#pragma once

#include "platform/Export.h"

#include <atomic>
#include <memory>

class IMemAPI;
class TMemProxyBasic;

/// All that other threads and queued events know of a proxy. It outlives the proxy for as long as they hold it.
struct TProxyLink {
    explicit TProxyLink(TMemProxyBasic* owner) : proxy(owner) {}

    TMemProxyBasic* proxy; ///< GUI thread only; null once the proxy is gone
    std::atomic<int> pendingEvents = 0;
};

void postObserverEvent(IMemAPI& memory, const std::shared_ptr<TProxyLink>& link);

/// While one lives, the observer events that the GUI thread posts for proxies of `memory` wait in it, and go out in
/// one event when it ends, each delivered as its own would be and in the order posted. Binding a window posts a first
/// value for each of its controls: in thousands of events, each would wake the event loop, and the events that the
/// values cause would be sought through all the others. A batch made while one lives joins it.
class VX9T_EXPORT TObserverEventBatch {
public:
    explicit TObserverEventBatch(IMemAPI& memory);
    ~TObserverEventBatch();
    TObserverEventBatch(const TObserverEventBatch&) = delete;
    TObserverEventBatch& operator=(const TObserverEventBatch&) = delete;

private:
    IMemAPI& m_memory;
    bool m_outermost = false;
};
