#pragma once

#include "memapi/TMemProxyBasic.h"

/// Raises a proxy's silent counter for a scope, when the operation is an update that came from the memory.
class TMemSilentHelper {
public:
    explicit TMemSilentHelper(uint8_t& counter, int operation = kValueChanged)
        : m_counter(operation == kValueChanged ? &counter : nullptr)
    {
        if (m_counter)
            ++*m_counter;
    }
    ~TMemSilentHelper()
    {
        if (m_counter)
            --*m_counter;
    }
    Q_DISABLE_COPY_MOVE(TMemSilentHelper)

    /// Call this when a slot has deleted the proxy inside the scope.
    void abandon() { m_counter = nullptr; }

private:
    uint8_t* m_counter;
};
