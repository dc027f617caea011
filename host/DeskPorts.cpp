/*
 * Plays the host's MIDI ports, with one input and one output that lead to a simulated desk.
 * Records sent to the output go to the desk, and the desk's messages go through deliver() to the
 * filter that was given when the input was opened. The mutex guards that filter, the output's
 * state and the attachment callback, and is released before either the filter or the callback is
 * called.
 */
#include "host/DeskPorts.h"

#include "platform/com/TaskMemory.h"
#include "utilities/ComHelpers.h"

namespace {

constexpr int32_t kInputId = 1;
constexpr int32_t kOutputId = 2;

/// A delivery of one system-exclusive message.
class OneEvent final : public IMPEventEnumerator {
public:
    // Drops the start byte, so the message must not be empty. The bytes are borrowed and have to
    // outlive this object.
    explicit OneEvent(std::span<const uint8_t> message) : m_data(message.subspan(1)) {}

    HRESULT GetFirst(int* count, MidiEventRecord* record, bool* more, uint32_t typeMask) override
    {
        // Sets the answer to no events first, so that both early returns leave count and more
        // defined.
        GetNext(count, record, more, typeMask);
        if (!(typeMask & MidiEventRecord::kSystemExclusive))
            return S_FALSE;
        // The receiver gets a copy in task memory, because the message itself is only borrowed.
        auto* copy = static_cast<uint8_t*>(CoTaskMemAlloc(m_data.size()));
        if (!copy)
            return E_OUTOFMEMORY;
        std::ranges::copy(m_data, copy);
        *record = {
            .type = MidiEventRecord::kSystemExclusive, .portId = kInputId, .length = int(m_data.size()), .data = copy};
        *count = 1;
        return S_OK;
    }

    HRESULT GetNext(int* count, MidiEventRecord*, bool* more, uint32_t) override
    {
        *count = 0;
        *more = false;
        return S_FALSE;
    }

private:
    std::span<const uint8_t> m_data;
};

} // namespace

DeskPorts::DeskPorts()
    : TComObject("DeskPorts"), m_desk(std::in_place, [this](std::span<const uint8_t> message) { deliver(message); })
{
}

HRESULT DeskPorts::EnumeratePorts(bool output, PortList* out)
{
    // The record and its name are both task memory for the receiver to free, as
    // TInputOutput::enumerate() does.
    void* storage = CoTaskMemAlloc(sizeof(PortRecord));
    if (!storage)
        return E_OUTOFMEMORY;
    *out = {1, new (storage) PortRecord{output ? kOutputId : kInputId, output ? kOutput : kInput,
                                        CreateOLEString(u"Simulated desk")}};
    return S_OK;
}

HRESULT DeskPorts::ControlPort(int operation, const GUID* port, const char16_t*, const GUID*, IUnknown* client, int)
{
    const bool open = operation != kClose;
    // Null on closing, which clears m_listener. After the swap this holds the previous filter,
    // whose release thus waits until the mutex is free.
    auto listener = ComPtr<IMPEventFilter>::query(open ? client : nullptr);
    std::unique_lock lock(m_mutex);
    if (*port == kInput)
        std::swap(m_listener, listener);
    else if (*port == kOutput)
        m_outputOpen = open;
    else
        return E_INVALIDARG;
    // Copied so that it can run without the mutex, and may itself call isAttached().
    const std::function<void()> tell = m_attachmentChanged;
    lock.unlock();
    if (tell)
        tell();
    return S_OK;
}

void DeskPorts::onAttachmentChange(std::function<void()> listener)
{
    const std::lock_guard lock(m_mutex);
    m_attachmentChanged = std::move(listener);
}

bool DeskPorts::isAttached()
{
    const std::lock_guard lock(m_mutex);
    return m_listener && m_outputOpen;
}

HRESULT DeskPorts::SendEvents(MidiEventRecord* records, int count)
{
    const std::lock_guard lock(m_mutex);
    for (const MidiEventRecord& record : std::span(records, count)) {
        // Stops at the first record that is refused; those before it have already reached the
        // desk.
        if (record.portId != kOutputId || !m_outputOpen)
            return E_FAIL;
        m_desk->receive({record.data, size_t(record.length)});
    }
    return S_OK;
}

void DeskPorts::deliver(std::span<const uint8_t> message)
{
    std::unique_lock lock(m_mutex);
    // A reference of its own keeps the filter alive if the input is closed during the call.
    const ComPtr<IMPEventFilter> listener = m_listener;
    // The filter waits for the memory lock, whose holder may be about to send.
    lock.unlock();
    if (OneEvent event(message); listener)
        listener->FilterEvents(&event, {.flags = kLiveInputFlag});
}
