#pragma once

#include "platform/com/IUnknown.h"

#include <utility>

/// Owns one reference to a counted object.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    /// Takes a reference of its own.
    explicit ComPtr(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.detach()) {}
    ~ComPtr() { reset(); }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller was given.
    static ComPtr adopt(Interface* object)
    {
        ComPtr owner;
        owner.m_object = object;
        return owner;
    }

    /// Empty when `object` is null or lacks the interface.
    static ComPtr query(IUnknown* object)
    {
        void* found = nullptr;
        if (!object || FAILED(object->QueryInterface(Interface::iid, &found)))
            return {};
        return adopt(static_cast<Interface*>(found));
    }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// Hands the reference to the caller.
    Interface* detach() { return std::exchange(m_object, nullptr); }

    void reset()
    {
        if (Interface* object = detach())
            object->Release();
    }

private:
    Interface* m_object = nullptr;
};
