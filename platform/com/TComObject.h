#pragma once

#include "platform/com/IUnknown.h"
#include "platform/com/Trace.h"

#include <atomic>

/// IUnknown for an object that implements `Interfaces`. It starts with one reference. As part of an aggregate it
/// leaves queries and counting to the outer object, which reaches it through queryInner() and releaseInner().
template <typename... Interfaces>
class TComObject : public Interfaces... {
public:
    HRESULT QueryInterface(const GUID& interfaceId, void** out) override
    {
        if (!out)
            return E_POINTER;
        return m_outer ? m_outer->QueryInterface(interfaceId, out) : queryInner(interfaceId, out);
    }

    uint32_t AddRef() override
    {
        if (m_outer)
            return m_outer->AddRef();
        const int32_t count = ++m_references;
        comTrace("%s:: AddRef() yields:%ld", m_className, long(count));
        return uint32_t(count);
    }

    uint32_t Release() override { return m_outer ? m_outer->Release() : releaseInner(); }

    /// The first of the interfaces also answers for IUnknown.
    virtual HRESULT queryInner(const GUID& interfaceId, void** out)
    {
        *out = nullptr;
        return (offer<Interfaces>(interfaceId, out) || ...) ? S_OK : E_NOINTERFACE;
    }

    uint32_t releaseInner()
    {
        // Once the count has fallen, another thread's release may delete the object.
        const char* className = m_className;
        const int32_t count = --m_references;
        comTrace("%s::Release() yields:%ld", className, long(count));
        if (count == 0)
            finalRelease();
        return uint32_t(count);
    }

protected:
    /// `className` is for the trace.
    explicit TComObject(const char* className, IUnknown* outer = nullptr) : m_className(className), m_outer(outer)
    {
        comTrace("%s::%s() Constructor called - useCount: 1", className, className);
    }
    virtual ~TComObject() = default;

    virtual void finalRelease() { delete this; }

private:
    template <typename Interface>
    bool offer(const GUID& interfaceId, void** out)
    {
        if (interfaceId != Interface::iid && interfaceId != IUnknown::iid)
            return false;
        AddRef();
        *out = static_cast<Interface*>(this);
        return true;
    }

    const char* const m_className;
    IUnknown* const m_outer;
    std::atomic<int32_t> m_references = 1;
};
