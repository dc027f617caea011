#pragma once

#include <QElapsedTimer>

#include <deque>
#include <optional>

/// The tempo of a tap key: the mean of the last three intervals between taps, in beats per minute. A pause of 3 s or
/// more begins a new series.
class TapTempo {
public:
    /// The tempo after a tap `now` milliseconds into some clock; 0 while there is none yet.
    int tapAt(qint64 now);
    /// The same on the steady clock.
    int tap();

    void clearTapIntervals() { m_intervals.clear(); }
    void addTapInterval(double ms);
    /// 0 without intervals.
    int averageBPM() const;

private:
    static constexpr size_t kIntervalLimit = 3;
    static constexpr qint64 kLongestInterval = 3000;

    QElapsedTimer m_clock;
    std::optional<qint64> m_lastTap;
    std::deque<double> m_intervals;
};
