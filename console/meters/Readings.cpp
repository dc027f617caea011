#include "console/meters/Readings.h"

#include "console/meters/MeterSignal.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TMemProxyBasic.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>

namespace Console {
namespace {

/// By the value of kFrameRateCell.
constexpr std::array kFramesPerSecond{30, 30, 30, 30, 25, 24};
constexpr int kMsPerSecond = 1000;
constexpr int64_t kMsPerDay = 24 * 60 * 60 * kMsPerSecond;

/// Some tenths of a millisecond of delivery and paint; smaller slices make the paints of a frame dearer.
constexpr size_t kMetersPerSlice = 48;
constexpr std::chrono::milliseconds kSliceSpacing{3};
/// So that a frame is out well before the next begins; beyond that the slices grow.
constexpr size_t kMostSlices = kTickInterval / kSliceSpacing / 2;

} // namespace

Readings::Readings(IMemAPI& memory, const CellValues& values) : m_memory(memory), m_values(values)
{
    m_sinceStart.start();
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(kSliceSpacing);
    m_nextSlice.callOnTimeout([this] { deliverSlice(); });
    // The console may be made on any thread; its ticks come on the GUI thread.
    m_nextSlice.moveToThread(QCoreApplication::instance()->thread());
}

Readings::Bytes Readings::meterBytes(int level, int peak)
{
    return {uint8_t(level >> 7), uint8_t(level & 0x7F), uint8_t(peak >> 7), uint8_t(peak & 0x7F)};
}

void Readings::subscribe(TMemProxyBasic& proxy, Cell source)
{
    m_subscriptions.insert_or_assign(&proxy, Subscription{GuardedProxy(proxy), source, m_subscriptionCount++});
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
    if (m_fed)
        return;
    finishFrame();
    startFrame();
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
    m_nextSlice.stop();
    m_frame.clear();
    std::vector<Delivery> deliveries;
    for (const auto& [proxy, subscription] : m_subscriptions)
        deliveries.push_back({proxy, source, bytes});
    deliver(deliveries);
}

void Readings::startFrame()
{
    std::vector<const Subscription*> ranked;
    ranked.reserve(m_subscriptions.size());
    for (const auto& [proxy, subscription] : m_subscriptions)
        ranked.push_back(&subscription);
    std::ranges::sort(ranked, {}, &Subscription::order);
    m_frame.clear();
    for (const Subscription* subscription : ranked)
        m_frame.push_back(subscription->proxy.get());

    // Offline, a frame sends the meters to rest once, or has nothing to do: it goes whole, and the ticks know at once
    // whether they may sleep.
    const bool online = isOnline(m_memory);
    m_ticksOnline += online;
    const size_t slices =
        online ? std::clamp((m_frame.size() + kMetersPerSlice - 1) / kMetersPerSlice, size_t(1), kMostSlices) : 1;
    m_sliceSize = (m_frame.size() + slices - 1) / slices;
    m_frameDone = 0;
    m_frameDelivered = false;
    deliverSlice();
}

void Readings::deliverSlice()
{
    const size_t count = std::min(m_sliceSize, m_frame.size() - m_frameDone);
    const std::vector deliveries = takeReadings(std::span(m_frame).subspan(m_frameDone, count));
    m_frameDone += count;
    m_frameDelivered |= !deliveries.empty();
    if (m_frameDone < m_frame.size()) {
        m_nextSlice.start();
    } else {
        m_atRest = !m_sliceOnline && !m_frameDelivered;
        m_nextSlice.stop();
        m_frame.clear();
        m_frameDone = 0;
    }
    // Last, since a proxy may do anything while it takes its reading, ticks of a nested event loop included.
    deliver(deliveries);
}

void Readings::finishFrame()
{
    while (!m_frame.empty())
        deliverSlice();
}

std::vector<Readings::Delivery> Readings::takeReadings(std::span<TMemProxyBasic* const> proxies)
{
    const TMemoryLock lock(m_memory);
    const bool online = m_sliceOnline = isOnline(m_memory);

    std::vector<Delivery> deliveries;
    for (TMemProxyBasic* proxy : proxies) {
        const auto found = m_subscriptions.find(proxy);
        if (found == m_subscriptions.end() || !found->second.proxy)
            continue;
        Subscription& subscription = found->second;
        const Cell source = subscription.source;
        if (source == kTimeCode)
            deliveries.push_back({proxy, source, readTimeCode()});
        else if (online)
            deliveries.push_back({proxy, source, readMeter(subscription)});
        else if (!subscription.resting)
            deliveries.push_back({proxy, source, meterBytes(restingCode(source), restingCode(source))});
        subscription.resting = !online;
    }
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
