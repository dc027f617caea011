// The console's life, and its dealings with the desk, the meters and the document.
#include "console/PelmarIMemAPI.h"

#include "console/document/ConsoleDocument.h"
#include "console/document/Snapshot.h"
#include "console/document/WindowLayout.h"
#include "console/memory/Transaction.h"
#include "console/meters/LevelCode.h"
#include "console/meters/MeterSignal.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "platform/com/ComPtr.h"
#include "platform/transport/TMIDIProxyInOut.h"
#include "utilities/Threads.h"

using namespace Console;

namespace {

// A bit of the options of MAPI_totalRecall: options 1 and 3 leave the libraries out, 0 and 2 take
// them along.
constexpr unsigned kWithoutLibraries = 1;

/// That the ticker's sleep stands for.
int ticksOf(const QTimer& ticker)
{
    return int(ticker.intervalAsDuration() / kTickInterval);
}

// A view and no copy, so the data must outlive its use.
std::span<const uint8_t> bytesOf(const void* data, int length)
{
    return {static_cast<const uint8_t*>(data), size_t(length)};
}

} // namespace

IUnknown* MemAPI_Factory()
{
    return new PelmarIMemAPI;
}

PelmarIMemAPI::PelmarIMemAPI()
    : m_document(createDocument()), m_store(*this, m_document), m_readings(*this, values()),
      m_link(
          *this, m_store,
          [this](bool reachable) { changeOnlineBits(kConsoleReachable, reachable ? unsigned(kConsoleReachable) : 0); }),
      m_synchroniser(*this, m_store, m_link, m_libraries), m_worker(this)
{
    // Ticks slept before an early wake are added to the interval that has just ended, and the
    // exchange makes sure that they count once.
    m_ticker.callOnTimeout(&m_document, [this] { tick(std::exchange(m_ticksSlept, 0) + ticksOf(m_ticker)); });
    m_store.setChangeHook(&LibraryCells::noteChange);
    m_libraries.attachCells(&m_libraryCells);
    m_libraries.setChangeHook([this](int kind, int number, bool fileEntry) {
        // The internal entries are part of the show; the file entries are the library file's.
        if (!fileEntry)
            m_document.markDirty();
        // A negative kind names no single entry, so there is nothing to send.
        if (!fileEntry && kind >= 0)
            sendEntry(kind, number);
        emit m_document.libAttrChanged(kind, number, 0);
    });
    m_link.setEntryHandler([this](int kind, Console::EntryBytes entry) {
        // The banks live on the GUI thread.
        QMetaObject::invokeMethod(&m_document, [this, kind, entry = std::move(entry)] { takeEntry(kind, entry); });
    });
    // The host may make the console on any thread.
    m_document.moveToThread(qApp->thread());
    m_ticker.moveToThread(qApp->thread());
    // Runs at once on the GUI thread and is queued from any other, since a QTimer can only be
    // started in its own thread.
    QMetaObject::invokeMethod(&m_ticker, [this] { wakeTicker(); });
    m_worker.start();
}

PelmarIMemAPI::~PelmarIMemAPI()
{
    // From here on a tick that still comes stops the ticker instead of serving the link and the
    // readings.
    MAPI_closingDown(true);
    m_worker.requestTermination();
    // The worker was given this console, so it must have ended before the members are destroyed.
    m_worker.wait();
    terminate();
}

// Runs from the initialiser list, before the other members can be relied on, so it uses the base
// class alone. The base takes ownership of the document, and the reference that m_document keeps
// is to that same object.
ConsoleDocument& PelmarIMemAPI::createDocument()
{
    initialize();
    setQSelf(std::make_unique<ConsoleDocument>(*this));
    return *static_cast<ConsoleDocument*>(MAPI_qself());
}

// A known interface goes out with a reference that the caller has to release: detach() gives it up
// without releasing it. For an unknown one the caller's pointer becomes null.
HRESULT PelmarIMemAPI::QueryInterface(const GUID& interfaceId, void** out)
{
    if (!out)
        return E_POINTER;
    const bool known = interfaceId == IMemAPI::iid || interfaceId == IUnknown::iid;
    *out = known ? ComPtr<IMemAPI>(this).detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

// The count is kept in a local, because the member is gone once the object has deleted itself.
uint32_t PelmarIMemAPI::Release()
{
    const uint32_t remaining = --m_references;
    if (remaining == 0)
        delete this;
    return remaining;
}

// Serves the link and the readings, then chooses the next sleep. Active readings need every tick.
// With idle readings and a link that is due in 20 ticks, the ticker sleeps for 20 intervals and
// the next call gets 20. With neither it stops until wakeTicker() is called.
void PelmarIMemAPI::tick(int ticks)
{
    if (MAPI_closingDown(false) == S_OK)
        return m_ticker.stop();
    m_link.tick(ticks);
    m_readings.tick();
    emit m_document.frequentServiceEvent();

    const std::optional<int> linkTicks = m_link.ticksUntilDue();
    if (!m_readings.isIdle())
        m_ticker.start(kTickInterval);
    else if (linkTicks)
        m_ticker.start(*linkTicks * kTickInterval);
    else
        m_ticker.stop();
}

void PelmarIMemAPI::wakeTicker()
{
    // A restart would put off the tick that is already on its way, and frequent calls could hold
    // it off for good.
    if (m_ticker.isActive() && m_ticker.intervalAsDuration() == kTickInterval)
        return;
    if (m_ticker.isActive()) {
        // Woken 4 ticks into a sleep of 10, this notes 4, and the next timeout passes 4 + 1 = 5 to
        // tick(). A begun tick is rounded off.
        const auto slept = m_ticker.intervalAsDuration() - std::chrono::milliseconds(m_ticker.remainingTime());
        m_ticksSlept += int(slept / kTickInterval);
    }
    m_ticker.start(kTickInterval);
}

HRESULT PelmarIMemAPI::MAPI_reqMeterData(bool on, TMemProxyBasic* proxy, short element, short parameter, short channel)
{
    if (!proxy)
        return E_POINTER;
    // The old subscription goes in every case, so a request for a cell that is no meter also
    // leaves the proxy without one.
    m_readings.unsubscribe(*proxy);
    if (const Cell meter{element, parameter, channel}; on) {
        if (!isMeter(meter))
            return E_INVALIDARG;
        m_readings.subscribe(*proxy, meter);
        wakeTicker();
    }
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic* proxy)
{
    if (!proxy)
        return E_POINTER;
    if (on) {
        m_readings.subscribe(*proxy, Readings::kTimeCode);
        wakeTicker();
    } else {
        m_readings.unsubscribe(*proxy);
    }
    return S_OK;
}

// An id without a table gives a count of 0 and E_INVALIDARG. The pointer leads into the table
// itself, so the caller must not free it.
const uint16_t* PelmarIMemAPI::MAPI_meterTable(int tableId, int& count, HRESULT* err)
{
    const std::span table = meterTable(tableId);
    count = int(table.size());
    setError(err, table.empty() ? E_INVALIDARG : S_OK);
    return table.data();
}

void PelmarIMemAPI::feedMeter(const TSingleBaseAddress& meter, int levelCode, int peakCode)
{
    m_readings.feed({meter.element, meter.parameter, meter.channel}, Readings::meterBytes(levelCode, peakCode));
}

void PelmarIMemAPI::feedTimeCode(int hours, int minutes, int seconds, int frames)
{
    m_readings.feed(Readings::kTimeCode, {uint8_t(hours), uint8_t(minutes), uint8_t(seconds), uint8_t(frames)});
}

HRESULT PelmarIMemAPI::MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services)
{
    const TMIDIProxyInOut* oldPort = MAPI_ioProxy(0);
    const HRESULT result = StdIMemAPI::MAPI_associate(port, prefs, index, services);
    // Only a real change of port clears the reachable bit; the link's callback sets it again when
    // it reports the desk reachable.
    if (MAPI_ioProxy(0) != oldPort) {
        changeOnlineBits(kConsoleReachable, 0);
        // A new port is searched at once.
        QMetaObject::invokeMethod(&m_ticker, [this] { wakeTicker(); });
    }
    return result;
}

HRESULT PelmarIMemAPI::MAPI_setPortsFromPreferences()
{
    IPrefsQuery* preferences = MAPI_prefs();
    const TMemoryLock lock(*this);
    TMIDIProxyInOut* port = MAPI_ioProxy(0);
    if (!port || !preferences)
        return E_FAIL;
    const QUuid ports[] = {preferences->GetMidiPortId(false), preferences->GetMidiPortId(true)};
    port->selectPorts(ports, 0);
    m_link.searchNow();
    // The ticker may be stopped or in a long sleep, which would delay the search.
    QMetaObject::invokeMethod(&m_ticker, [this] { wakeTicker(); });
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_setOnline(unsigned online)
{
    // The full mask replaces every bit, the reachable one included.
    changeOnlineBits(~0U, online);
    return S_OK;
}

// Replaces the bits under the mask and keeps the others: state 0b101 with mask 0b001 and bits 0
// becomes 0b100. Bits outside the mask are not filtered out, so callers other than a full
// replacement must pass only bits within it. An unchanged state is not announced.
void PelmarIMemAPI::changeOnlineBits(unsigned mask, unsigned bits)
{
    {
        const TMemoryLock lock(*this);
        bits |= MAPI_online() & ~mask;
        if (bits == MAPI_online())
            return;
        StdIMemAPI::MAPI_setOnline(bits);
    }
    // Made after the lock above is released, and on the main thread, as it emits a signal and
    // starts the ticker. A posted announcement reads the online state when it runs, not when it
    // was posted.
    const auto announce = [this] {
        emit m_document.onlineChanged(isOnline(*this));
        m_readings.restart();
        wakeTicker();
    };
    NS_Utilities::mainThreadRunning() ? announce() : TMarshallEvent::post(&m_document, announce);
}

HRESULT PelmarIMemAPI::MAPI_sendMIDI(const void* data, int length)
{
    return data && length > 0 ? m_link.send(bytesOf(data, length)) : E_INVALIDARG;
}

HRESULT PelmarIMemAPI::MAPI_readMIDI(const void* data, int length, bool complete, bool continued)
{
    // Only a message that comes whole reaches the link; a partial or continued one is refused, and
    // so is an empty one.
    return yesOrNo(data && length > 0 && complete && !continued && m_link.receive(bytesOf(data, length)));
}

HRESULT PelmarIMemAPI::MAPI_commitCell(short element, short parameter, short channel, int value)
{
    return m_link.sendChange({element, parameter, channel}, value);
}

HRESULT PelmarIMemAPI::MAPI_setResponseHandler(TResponseHandler* handler)
{
    m_link.setResponseHandler(handler);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_totalRecall(void*, bool toConsole, unsigned options, IMPClientProgressHandler* progress,
                                        HRESULT* result)
{
    // The transfer runs the event loop, in which the host may let go of the console.
    const ComPtr<IMemAPI> self(this);
    // The caller may pass no result, so a local one stands in for the synchroniser to use.
    HRESULT ownResult = S_OK;
    return m_synchroniser.run({toConsole, !(options & kWithoutLibraries), progress, result ? *result : ownResult});
}

HRESULT PelmarIMemAPI::MAPI_saveViaStream(QDataStream& stream)
{
    DocumentContent content;
    {
        // The lock keeps the records to one moment; the libraries and the window layout are
        // gathered after it is released.
        const TMemoryLock lock(*this);
        content.records = takeSnapshot(values());
    }
    content.libraries = m_libraries.internalEntries();
    if (IClientServices* services = MAPI_cs())
        content.windowLayout = saveWindowLayout(*services);
    return yesOrNo(writeDocument(stream, content));
}

HRESULT PelmarIMemAPI::MAPI_loadViaStream(QDataStream& stream)
{
    const std::optional content = readDocument(stream);
    // The stream is read in full before anything is replaced, so an unreadable one changes
    // nothing. If the libraries are refused, the records are not touched.
    if (!content || !m_libraries.replaceInternalEntries(content->libraries))
        return E_FAIL;
    {
        Transaction change(m_store, Origin::Editor);
        restoreSnapshot(change, content->records);
        // The history belongs to the values that have just been replaced.
        m_history.clear();
        // Comes after the entries and records are replaced, since a change to internal entries
        // marks the document dirty through the hook set in the constructor.
        m_document.DSL_setDocumentDirty(false);
    }
    // One report for all entries: every list repaints anyway.
    emit m_document.libAttrChanged(-1, -1, 0);
    restoreWindowLayout(*this, content->windowLayout);
    return S_OK;
}
