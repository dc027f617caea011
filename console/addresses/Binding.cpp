#include "console/addresses/Binding.h"

#include "console/addresses/GuardedProxy.h"
#include "console/addresses/NamedAddress.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/ObserverDispatch.h"

#include <QHash>
#include <QMutex>

namespace Console {
namespace {

using Guarded = GuardedProxy<TMemProxy>;

bool keepsNumericAddress(TMemProxy& proxy)
{
    return proxy.namedAddress().isEmpty() && proxy.memAPIReady() && dynamic_cast<CSimpleNotifier*>(&proxy);
}

/// A window names each of its thousands of cells in a few hundred ways, and is bound again at each change of
/// channel, so a name is read once. Kept in one place for all threads: storage of each thread's own, in a library that
/// is loaded while the program runs, is what the leak checker fails to read.
NamedAddress parsed(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, NamedAddress> known;
    const QMutexLocker lock(&mutex);
    auto found = known.constFind(name);
    if (found == known.constEnd())
        found = known.insert(name, NamedAddress(name));
    return *found;
}

void bind(IMemAPI& memory, const Guarded& proxy, int channel)
{
    if (proxy)
        proxy->disconnectMemAPI();
    if (!proxy)
        return;

    // A copy: binding one proxy may bind others, and so add to the names known.
    const NamedAddress address = parsed(proxy->namedAddress());
    proxy->setMemAPI(&memory);
    proxy->addressList() = address.alternatives();
    if (!keepsNumericAddress(*proxy.get()))
        proxy->address() = address.boundTo(channel);
    proxy->setConnected(proxy->memAPIReady());
    proxy->applyConnection(0);

    // Most controls only register when they connect, and would stay blank without a first value.
    if (proxy && proxy->isConnected())
        MAPI_postObserverEvent(&memory, proxy.get());
}

void collect(QObject& object, std::vector<Guarded>& proxies)
{
    for (QObject* child : object.children()) {
        // A parent that is deleting its children leaves holes in the list.
        if (child)
            collect(*child, proxies);
    }
    if (auto* proxy = dynamic_cast<TMemProxy*>(&object))
        proxies.emplace_back(*proxy, &object);
}

} // namespace

void bindProxy(IMemAPI& memory, TMemProxy& proxy, int channel)
{
    bind(memory, Guarded(proxy), channel);
}

void bindTree(IMemAPI& memory, QObject& root, int channel)
{
    const TObserverEventBatch firstValues(memory);
    std::vector<Guarded> proxies;
    collect(root, proxies);
    for (const Guarded& proxy : proxies)
        bind(memory, proxy, channel);
}

} // namespace Console
