/*
 * Measures each tap against the one before and averages the latest intervals into a tempo.
 */
#include "addons/vx9t_effect_addon/TapTempo.h"

#include <numeric>

int TapTempo::tapAt(qint64 now)
{
    const std::optional<qint64> last = std::exchange(m_lastTap, now);
    const qint64 interval = last ? now - *last : 0;
    // The tap is already stored as the last one, so it starts the new series that the next tap
    // measures from.
    if (interval <= 0 || interval >= kLongestInterval) {
        clearTapIntervals();
        return 0;
    }
    addTapInterval(double(interval));
    return averageBPM();
}

int TapTempo::tap()
{
    if (!m_clock.isValid())
        m_clock.start();
    return tapAt(m_clock.elapsed());
}

void TapTempo::addTapInterval(double ms)
{
    if (m_intervals.size() >= kIntervalLimit)
        m_intervals.pop_front();
    m_intervals.push_back(ms);
}

int TapTempo::averageBPM() const
{
    constexpr double kMsPerMinute = 60000.0;
    if (m_intervals.empty())
        return 0;
    const double mean = std::accumulate(m_intervals.begin(), m_intervals.end(), 0.0) / double(m_intervals.size());
    // Intervals of 500, 510 and 520 ms average 510, and 60000 / 510 = 117.6 is cut to 117.
    return int(kMsPerMinute / mean);
}
