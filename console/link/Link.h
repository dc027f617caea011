#pragma once

#include "console/memory/Store.h"
#include "console/model/Message.h"
#include "platform/com/Result.h"

#include <functional>
#include <optional>

class TResponseHandler;

namespace Console {

/// The editor's end of the MIDI cable. It takes the memory lock for all it does, so any thread may call it.
class Link {
public:
    /// `setReachable` is told what the link knows of the desk, changed or not. It is told nothing without a port.
    Link(IMemAPI& memory, Store& store, std::function<void(bool)> setReachable);

    HRESULT send(std::span<const uint8_t> bytes);
    HRESULT sendChange(Cell cell, int value);
    HRESULT sendEntry(int kind, const EntryBytes& entry);
    /// Is told of each entry that the desk changes while the editor is online, on the thread that receives it and
    /// under the memory lock.
    using EntryHandler = std::function<void(int kind, EntryBytes entry)>;
    void setEntryHandler(EntryHandler handler) { m_takeEntry = std::move(handler); }
    /// False when the message was dropped as malformed.
    bool receive(std::span<const uint8_t> bytes);
    /// Sends a request and waits for the answer, whose values it stores. Do not hold the memory lock.
    /// S_OK, kDeskBusy or ERROR_TIMEOUT. The values of an answer that is not about cells go to `values`.
    HRESULT request(Message message, std::vector<int>* values = nullptr);
    void setResponseHandler(TResponseHandler* handler);

    /// Asks the desk now and then whether it is there. Call after `ticks` times kTickInterval, at the latest when
    /// ticksUntilDue() have passed.
    void tick(int ticks);
    /// Until the next question; none without a port.
    std::optional<int> ticksUntilDue();
    /// Asks at the next tick, as after a change of the port's selection.
    void searchNow();

    static constexpr HRESULT kDeskBusy = -666;
    /// The system's number for a device that is not connected, which tells the user to look at the cables.
    static constexpr HRESULT kDeskUnreachable = 1167;

private:
    IMemAPI& m_memory;
    Store& m_store;
    std::function<void(bool)> m_setReachable;
    EntryHandler m_takeEntry;
    TResponseHandler* m_responseHandler = nullptr;
    int m_serial = 0;
    int m_ticksUntilPing = 0;
    int m_unansweredPings = 0;
};

} // namespace Console
