#pragma once

#include <QPointer>

namespace Console {

/// A pointer to a proxy that turns null when the proxy goes. One that is no QObject is taken on trust.
template <typename Proxy>
class GuardedProxy {
public:
    explicit GuardedProxy(Proxy& proxy) : GuardedProxy(proxy, dynamic_cast<QObject*>(&proxy)) {}
    GuardedProxy(Proxy& proxy, QObject* object) : m_proxy(&proxy), m_object(object), m_guarded(object) {}

    Proxy* get() const { return m_guarded && !m_object ? nullptr : m_proxy; }
    Proxy* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Proxy* m_proxy;
    QPointer<QObject> m_object;
    bool m_guarded;
};

} // namespace Console
