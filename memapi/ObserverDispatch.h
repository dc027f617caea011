#pragma once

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
