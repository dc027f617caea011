/*
 * Picks the complete system-exclusive messages out of the host's event stream. FilterEvents
 * fetches the events one at a time and gives them to deliver, which drops the rest and compares
 * port identifiers. The memory lock is held for the whole run; proxies are added and forgotten
 * under the same lock, so the list stays valid meanwhile.
 */
#include "genericeditor/CompIMPEventFilter.h"

#include "genericeditor/TInputOutput.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/TaskMemory.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kFilterKind = 2;
constexpr int kFilterStage = 2;
constexpr int kAcceptedClasses = 0x7;
constexpr uint8_t kLastDataByte = 0x7F;
constexpr uint8_t kEndOfExclusive = 0xF7;

bool isCompleteSysEx(const MidiEventRecord& record)
{
    if (record.type != MidiEventRecord::kSystemExclusive || !record.data || record.length < 1)
        return false;
    // The data has no leading 0xF0: 7E 00 F7 passes with a body of two bytes, while F0 00 F7 fails
    // because 0xF0 exceeds 0x7F.
    const std::span body(record.data, record.length - 1);
    return record.data[body.size()] == kEndOfExclusive &&
           std::ranges::all_of(body, [](uint8_t byte) { return byte <= kLastDataByte; });
}

} // namespace

HRESULT CompIMPEventFilter::FilterEvents(IMPEventEnumerator* events, const MidiFilterInfo& info)
{
    IMemAPI* memory = m_component.memory();
    if (!memory)
        return E_FAIL;
    const TMemoryLock lock(*memory);
    if (!events || m_portProxies.empty() || !(info.flags & kLiveInputFlag))
        return S_OK;

    auto fetch = &IMPEventEnumerator::GetFirst;
    // GetFirst serves the first pass only; the loop step switches to GetNext.
    for (bool more = true; more && !m_component.isClosingDown(); fetch = &IMPEventEnumerator::GetNext) {
        int count = 0;
        MidiEventRecord record;
        if (FAILED((events->*fetch)(&count, &record, &more, MidiEventRecord::kAllTypes)) || count < 1)
            break;
        deliver(record);
        // Needed for undelivered events too, and only after deliver, which reads the data.
        if (record.type & MidiEventRecord::kTaskMemoryTypes)
            CoTaskMemFree(const_cast<uint8_t*>(record.data));
    }
    return S_OK;
}

void CompIMPEventFilter::deliver(const MidiEventRecord& record)
{
    if (!isCompleteSysEx(record))
        return;
    for (TInputOutput* proxy : m_portProxies) {
        if (proxy->inputPortId() == record.portId)
            proxy->readMIDI(record.length, record.data, true, false);
    }
}

HRESULT CompIMPEventFilter::GetFilterInfo(int* kind, int* stage, int* eventClasses)
{
    *kind = kFilterKind;
    *stage = kFilterStage;
    *eventClasses = kAcceptedClasses;
    return S_OK;
}

HRESULT CompIMPEventFilter::AcceptsEventClass(int classes)
{
    // One shared bit is enough: 0x9 & 0x7 leaves 1, while 0x8 leaves 0.
    return yesOrNo(classes & kAcceptedClasses);
}
