/*
 * Carries meter readings from any thread to the GUI thread. receive() packs level and peak into
 * one atomic word, and handleProcess() takes that word out and shows it, so readings that arrive
 * faster than they are shown collapse into the latest. A subscription lasts from connectMemAPI()
 * until unsubscribe(), which reconnecting, disconnecting and destruction all run.
 */
#include "widgets/graphs/TBoundMeter.h"

#include "memapi/MemoryAccess.h"

namespace {

constexpr int kBitsPerByte = 7;
constexpr int kLevelShift = 16;

uint32_t codeAt(const uint8_t* bytes)
{
    // High byte first: 3 and 16 give 3 * 128 + 16 = 400. The result is at most 0x7FFF, so a packed
    // pair can never equal kNoReading.
    return uint32_t(bytes[0] << kBitsPerByte | bytes[1]);
}

} // namespace

TBoundMeter::TBoundMeter(QWidget* parent, const char* name) : TBoundGraph(parent, name)
{
    setDisplayOnly();
}

TBoundMeter::~TBoundMeter()
{
    unsubscribe();
}

void TBoundMeter::connectMemAPI()
{
    // Comes before the check for a binding, so that a meter which has lost its binding still gives
    // up its old subscription.
    unsubscribe();
    if (!isBound())
        return;
    TBoundGraph::connectMemAPI();
    if (isConnected()) {
        // Kept as a copy, so that the cancellation names the same meter even if the address has
        // changed since.
        m_subscription = address();
        // As onlineChanged reports it.
        m_online = ::isOnline(*memAPI());
        requestReadings(true);
    }
    resetMeter();
}

void TBoundMeter::disconnectMemAPI()
{
    unsubscribe();
    TBoundGraph::disconnectMemAPI();
}

void TBoundMeter::unsubscribe()
{
    // The request needs m_subscription, so it is cleared only afterwards.
    if (isSubscribed() && memoryLives())
        requestReadings(false);
    m_subscription = {};
    m_reading = kNoReading;
    m_online = false;
}

void TBoundMeter::requestReadings(bool on)
{
    memAPI()->MAPI_reqMeterData(on, this, m_subscription.element, m_subscription.parameter, m_subscription.channel);
    memAPI()->MAPI_signalSlot(SIGNAL(onlineChanged(bool)), this, SLOT(onlineChange(bool)), on);
}

bool TBoundMeter::receive(const uint8_t* data, int operation, uint32_t)
{
    if (operation != kValueChanged)
        return false;
    if (data)
        m_reading = codeAt(data) << kLevelShift | codeAt(data + 2);
    return true;
}

void TBoundMeter::handleProcess(const uint8_t*, int, uint32_t)
{
    // Taking and clearing are one step; a reading stored by another thread in between would
    // otherwise be lost.
    if (const uint32_t reading = m_reading.exchange(kNoReading); reading != kNoReading)
        showReading(uint16_t(reading >> kLevelShift), uint16_t(reading));
}

void TBoundMeter::onlineChange(bool online)
{
    if (std::exchange(m_online, online) == online)
        return;
    m_reading = kNoReading;
    showOnlineState();
}

std::span<const uint16_t> TBoundMeter::consoleTable(int tableId) const
{
    int count = 0;
    const uint16_t* codes = isBound() && tableId != 0 ? memAPI()->MAPI_meterTable(tableId, count, nullptr) : nullptr;
    return codes && count > 0 ? std::span(codes, count) : std::span<const uint16_t>();
}
