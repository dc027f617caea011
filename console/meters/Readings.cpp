#include "console/meters/Readings.h"

#include "console/meters/MeterSignal.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TMemProxyBasic.h"

#include <QTime>

namespace Console {
namespace {

/// By the value of kFrameRateCell.
constexpr std::array kFramesPerSecond{30, 30, 30, 30, 25, 24};
constexpr int kMsPerSecond = 1000;
constexpr int64_t kMsPerDay = 24 * 60 * 60 * kMsPerSecond;

} // namespace

Readings::Readings(IMemAPI& memory, const CellValues& values) : m_memory(memory), m_values(values)
{
    m_sinceStart.start();
}

Readings::Bytes Readings::meterBytes(int level, int peak)
{
    return {uint8_t(level >> 7), uint8_t(level & 0x7F), uint8_t(peak >> 7), uint8_t(peak & 0x7F)};
}

void Readings::subscribe(TMemProxyBasic& proxy, Cell source)
{
    m_subscriptions.insert_or_assign(&proxy, Subscription{GuardedProxy(proxy), source});
    m_atRest = false;
}

void Readings::restart()
{
    m_atRest = false;
    for (auto& [proxy, subscription] : m_subscriptions) {
        subscription.resting = false;
        subscription.peak.reset();
    }
}

void Readings::tick()
{
    if (m_atRest)
        return;
    std::erase_if(m_subscriptions, [](const auto& entry) { return !entry.second.proxy; });
    if (!m_fed)
        deliver(takeReadings());
}

bool Readings::isIdle() const
{
    // At rest, no time code is subscribed to, since it is delivered offline too. A time display paints on the
    // service signal that comes with the ticks, so fed readings go on while one is there.
    if (m_atRest || !m_fed)
        return m_atRest;
    return std::ranges::none_of(m_subscriptions, [](const auto& entry) { return entry.second.source == kTimeCode; });
}

void Readings::feed(Cell source, Bytes bytes)
{
    m_fed = true;
    std::vector<Delivery> deliveries;
    for (const auto& [proxy, subscription] : m_subscriptions)
        deliveries.push_back({proxy, source, bytes});
    deliver(deliveries);
}

std::vector<Readings::Delivery> Readings::takeReadings()
{
    const TMemoryLock lock(m_memory);
    const bool online = isOnline(m_memory);
    m_ticksOnline += online;

    std::vector<Delivery> deliveries;
    for (auto& [proxy, subscription] : m_subscriptions) {
        const Cell source = subscription.source;
        if (source == kTimeCode)
            deliveries.push_back({proxy, source, readTimeCode()});
        else if (online)
            deliveries.push_back({proxy, source, readMeter(subscription)});
        else if (!subscription.resting)
            deliveries.push_back({proxy, source, meterBytes(restingCode(source), restingCode(source))});
        subscription.resting = !online;
    }
    m_atRest = !online && deliveries.empty();
    return deliveries;
}

Readings::Bytes Readings::readMeter(Subscription& meter) const
{
    const std::chrono::duration<double> time = m_ticksOnline * kTickInterval;
    const int level = signalCode(m_values, meter.source, time.count());
    const bool holding = m_values[kPeakHoldCell];
    const int held = holding ? meter.peak.value_or(level) : level;
    // The code of a gain reduction falls as the reduction grows.
    const int peak = isGainReduction(meter.source) ? std::min(held, level) : std::max(held, level);
    meter.peak = holding ? std::optional(peak) : std::nullopt;
    return meterBytes(level, peak);
}

Readings::Bytes Readings::readTimeCode() const
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(m_sinceStart.elapsed() % kMsPerDay));
    const int frame = time.msec() * kFramesPerSecond[m_values[kFrameRateCell]] / kMsPerSecond;
    return {uint8_t(time.hour()), uint8_t(time.minute()), uint8_t(time.second()), uint8_t(frame)};
}

void Readings::deliver(const std::vector<Delivery>& deliveries)
{
    // Each is looked up again, since a proxy may end or delete others while it takes its own reading.
    for (const Delivery& delivery : deliveries) {
        const auto found = m_subscriptions.find(delivery.proxy);
        if (found != m_subscriptions.end() && found->second.proxy && found->second.source == delivery.source)
            delivery.proxy->process(delivery.bytes.data(), kValueChanged, 0);
    }
}

} // namespace Console
