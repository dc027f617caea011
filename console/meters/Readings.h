#pragma once

#include "console/addresses/GuardedProxy.h"
#include "console/model/CellValues.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <unordered_map>

class IMemAPI;
class TMemProxyBasic;

namespace Console {

inline constexpr std::chrono::milliseconds kTickInterval{50};

/// Hands meter levels and the time code to the proxies that have asked for them, as the four bytes of `process`.
/// A proxy has one subscription at a time. Except for construction, GUI thread only.
///
/// A frame goes out in slices a little apart, in the order of subscription, so that a window's meters go together and
/// a change or click that arrives meanwhile waits for one slice and its paint, not for a frame of every window.
class Readings {
public:
    using Bytes = std::array<uint8_t, 4>;
    /// Subscribed to like a meter.
    static constexpr Cell kTimeCode = kFrameRateCell;

    Readings(IMemAPI& memory, const CellValues& values);

    static Bytes meterBytes(int level, int peak);

    void subscribe(TMemProxyBasic& proxy, Cell source);
    void unsubscribe(TMemProxyBasic& proxy) { m_subscriptions.erase(&proxy); }
    /// Call when the online state has changed. Unless the editor is online, every meter is sent back to rest.
    void restart();
    /// Call every kTickInterval while the readings are not idle.
    void tick();
    /// Nothing to deliver until a subscription or the online state changes, and no time code waits for the ticks.
    bool isIdle() const;

    /// Ends all readings of our own for good, and delivers this one at once.
    void feed(Cell source, Bytes bytes);

private:
    struct Subscription {
        GuardedProxy<TMemProxyBasic> proxy;
        Cell source;
        /// Ranks the subscriptions in the order in which they were made.
        uint64_t order;
        bool resting = false;
        std::optional<int> peak = {};
    };

    struct Delivery {
        TMemProxyBasic* proxy;
        Cell source;
        Bytes bytes;
    };

    void startFrame();
    /// The readings of the next slice of the frame, in one lock, and then that slice's delivery.
    void deliverSlice();
    void finishFrame();
    std::vector<Delivery> takeReadings(std::span<TMemProxyBasic* const> proxies);
    Bytes readMeter(Subscription& meter) const;
    Bytes readTimeCode() const;
    void deliver(const std::vector<Delivery>& deliveries);

    IMemAPI& m_memory;
    const CellValues& m_values;
    std::unordered_map<TMemProxyBasic*, Subscription> m_subscriptions;
    uint64_t m_subscriptionCount = 0;
    /// The proxies of the frame being delivered, in order, and how many have had their slice.
    std::vector<TMemProxyBasic*> m_frame;
    size_t m_frameDone = 0;
    size_t m_sliceSize = 0;
    bool m_sliceOnline = false;
    bool m_frameDelivered = false;
    QTimer m_nextSlice;
    QElapsedTimer m_sinceStart;
    int64_t m_ticksOnline = 0;
    /// Offline, and every meter has been told: the ticks have nothing to do until that changes.
    bool m_atRest = false;
    bool m_fed = false;
};

} // namespace Console
