#pragma once

#include "memapi/IMemAPI.h"

// Short forms of the calls that every client of the memory makes.

inline int readValue(IMemAPI& memory, const IMemAPI::TSingleBaseAddress& cell)
{
    return memory.MAPI_getValue(cell.element, cell.parameter, cell.channel, 0, nullptr);
}

inline HRESULT writeValue(IMemAPI& memory, const IMemAPI::TSingleBaseAddress& cell, int value)
{
    return memory.MAPI_setValue(cell.element, cell.parameter, cell.channel, value, memory.MAPI_changeTag(nullptr), 1);
}

inline int minimumValue(IMemAPI& memory, const IMemAPI::TSingleBaseAddress& cell)
{
    return memory.MAPI_getMinValue(cell.element, cell.parameter, cell.channel, nullptr);
}

inline int maximumValue(IMemAPI& memory, const IMemAPI::TSingleBaseAddress& cell)
{
    return memory.MAPI_getMaxValue(cell.element, cell.parameter, cell.channel, nullptr);
}

/// A cell that has no alternative default gives its plain one.
inline int defaultValue(IMemAPI& memory, const IMemAPI::TSingleBaseAddress& cell, bool alternative = false)
{
    HRESULT error = S_OK;
    const int value = memory.MAPI_getDefaultValue(cell.element, cell.parameter, cell.channel, alternative, &error);
    return alternative && error != S_OK ? defaultValue(memory, cell) : value;
}

inline bool isOnline(IMemAPI& memory)
{
    return (memory.MAPI_online() & kOnline) == kOnline;
}

/// The text of a value in a table that depends on no cell, as the table reads for `channel`.
inline QString valueText(IMemAPI& memory, int tableId, int value, int flag = 0, int channel = 0)
{
    QString text;
    memory.MAPI_valueToText(channel, tableId, &text, nullptr, value, flag, 0, 0);
    return text;
}

/// Calls a switch of the memory with true for the length of a scope, then with false.
template <HRESULT (IMemAPI::*Switch)(bool)>
class TMemoryScope {
public:
    explicit TMemoryScope(IMemAPI& memory) : m_memory(memory) { (m_memory.*Switch)(true); }
    ~TMemoryScope() { (m_memory.*Switch)(false); }
    Q_DISABLE_COPY_MOVE(TMemoryScope)

private:
    IMemAPI& m_memory;
};

using TMemoryLock = TMemoryScope<&IMemAPI::MAPI_lock>;
/// Take the lock first: a change that is scanned while notifications are suspended is never shown.
using TNotificationPause = TMemoryScope<&IMemAPI::MAPI_suspendNotifications>;
