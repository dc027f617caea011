#include "console/link/Link.h"

#include "console/memory/Transaction.h"
#include "memapi/TResponseHandler.h"
#include "platform/transport/TMIDIProxyInOut.h"

namespace Console {
namespace {

constexpr int kAnswerTimeoutMs = 3000;
// Counted in ticks and pings, not in time, so that a stalled GUI thread is not taken for a lost desk.
constexpr int kTicksBetweenPings = 20;
constexpr int kTicksBetweenSearches = 4;
/// While the port refuses to send, as it does with no MIDI port selected. searchNow() follows a new selection.
constexpr int kTicksBetweenRefusals = 20;
constexpr int kPingsBeforeLost = 3;

void storeValues(Store& store, const Message& message)
{
    const Element& element = catalogue().element(message.element);
    // The views follow the patches; nobody sets them directly.
    if (element.number == Elements::kEffectSourceView || element.number == Elements::kEffectTargetView)
        return;
    Transaction change(store, Origin::Desk);
    for (int position = message.position; const int value : message.values)
        change.set(element.cellAt(position++), value);
}

/// Waits for the answer to one request. It stores the values as they arrive, in order with the desk's later changes.
class AnswerHandler : public TResponseHandler {
public:
    AnswerHandler(IMemAPI& memory, Store& store, const Message& request, std::vector<int>* values)
        : TResponseHandler(memory), m_store(store), m_serial(request.serial), m_element(request.element),
          m_request(request.command), m_values(values)
    {
    }

    using TResponseHandler::match;
    void match(const uint8_t* data, int length) override
    {
        const std::optional answer = Message::decode({data, size_t(length)});
        if (!answer || answer->serial != m_serial)
            return;
        if (answer->command == Command::Busy) {
            msgReceived(Link::kDeskBusy);
        } else if (m_request == Command::GetBank) {
            if (answer->command == Command::Bank && answer->element == m_element) {
                if (m_values)
                    *m_values = answer->values;
                msgReceived(S_OK);
            }
        } else if (isExpected(*answer)) {
            if (!isAboutEntries(m_request))
                storeValues(m_store, *answer);
            msgReceived(S_OK);
        }
    }

private:
    bool isExpected(const Message& answer) const
    {
        const bool wantsValues = m_request == Command::Get;
        const size_t count = wantsValues ? catalogue().element(m_element).cellCount() : 0;
        return answer.command == (wantsValues ? Command::Values : Command::Done) && answer.element == m_element &&
               answer.values.size() == count;
    }

    Store& m_store;
    int m_serial;
    int m_element;
    Command m_request;
    /// Lives until wait() ends, after which no answer reaches the handler.
    std::vector<int>* m_values;
};

} // namespace

Link::Link(IMemAPI& memory, Store& store, std::function<void(bool)> setReachable)
    : m_memory(memory), m_store(store), m_setReachable(std::move(setReachable))
{
}

HRESULT Link::send(std::span<const uint8_t> bytes)
{
    const TMemoryLock lock(m_memory);
    TMIDIProxyInOut* port = m_memory.MAPI_ioProxy(0);
    return yesOrNo(port && port->sendSysEx(int(bytes.size()), bytes.data()));
}

HRESULT Link::sendChange(Cell cell, int value)
{
    if (!catalogue().contains(cell))
        return E_INVALIDARG;
    const int position = catalogue().element(cell.element).positionOf(cell);
    return send(Message{Command::Change, 0, cell.element, position, {value}}.encode());
}

HRESULT Link::sendEntry(int kind, const EntryBytes& entry)
{
    return send(Message{Command::Entry, 0, kind, 0, packEntries({&entry, 1})}.encode());
}

bool Link::receive(std::span<const uint8_t> bytes)
{
    const std::optional message = Message::decode(bytes);
    if (!message)
        return false;

    const TMemoryLock lock(m_memory);
    if (message->command == Command::Change) {
        if (isOnline(m_memory))
            storeValues(m_store, *message);
    } else if (message->command == Command::Entry) {
        std::optional entries = unpackEntries(message->values);
        if (!entries || entries->size() != 1)
            return false;
        if (isOnline(m_memory) && m_takeEntry)
            m_takeEntry(message->element, std::move(entries->front()));
    } else if (isAnswer(message->command)) {
        // Only an answer proves that both cables work.
        m_unansweredPings = 0;
        m_setReachable(true);
        if (m_responseHandler)
            m_responseHandler->match(bytes.data(), int(bytes.size()));
    }
    return true;
}

HRESULT Link::request(Message message, std::vector<int>* values)
{
    TResponseHandler* handler = nullptr;
    {
        // The handler installs itself before it is complete, and no answer may reach it in between.
        const TMemoryLock lock(m_memory);
        // Serial 0 is that of the pings.
        message.serial = m_serial = m_serial % (Message::kSerials - 1) + 1;
        handler = new AnswerHandler(m_memory, m_store, message, values);
    }
    const std::vector bytes = message.encode();
    const HRESULT result = handler->wait(bytes.data(), int(bytes.size()), kAnswerTimeoutMs);
    if (result == ERROR_TIMEOUT)
        m_setReachable(false);
    return result;
}

void Link::setResponseHandler(TResponseHandler* handler)
{
    const TMemoryLock lock(m_memory);
    m_responseHandler = handler;
}

void Link::tick(int ticks)
{
    const TMemoryLock lock(m_memory);
    if (!m_memory.MAPI_ioProxy(0) || (m_ticksUntilPing -= ticks) > 0)
        return;
    const bool silent = m_unansweredPings >= kPingsBeforeLost;
    m_unansweredPings += !silent;
    const bool refused = FAILED(send(Message{Command::Ping}.encode()));
    if (refused || silent)
        m_setReachable(false);
    if (m_memory.MAPI_online() & kConsoleReachable)
        m_ticksUntilPing = kTicksBetweenPings;
    else
        m_ticksUntilPing = refused ? kTicksBetweenRefusals : kTicksBetweenSearches;
}

void Link::searchNow()
{
    const TMemoryLock lock(m_memory);
    m_ticksUntilPing = 0;
}

std::optional<int> Link::ticksUntilDue()
{
    const TMemoryLock lock(m_memory);
    return m_memory.MAPI_ioProxy(0) ? std::optional(std::max(m_ticksUntilPing, 1)) : std::nullopt;
}

} // namespace Console
