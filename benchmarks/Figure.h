#pragma once

#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
double millisecondsOf(const std::function<void()>& work);

/// One line of the report: what the editor takes, the least that it could take, and the limit of their ratio.
/// A benchmark adds one pair of samples in each iteration, so that other load on the machine weighs on both alike.
class Figure {
public:
    static constexpr double kMedian = 0.5;

    /// The figure and the floor are that quantile of their samples.
    Figure(benchmark::State& state, const char* unit, double limit, double quantile = kMedian);
    /// Leaves the result in the counters "figure", "floor" and "limit", and in the label the unit and, after
    /// a tab, the faults.
    ~Figure();

    void add(double figure, double floor);
    /// Fails the line whatever the ratio.
    void fault(const QString& why);

private:
    benchmark::State& m_state;
    const std::string m_unit;
    const double m_quantile;
    QStringList m_faults;
    std::vector<double> m_figures;
    std::vector<double> m_floors;
};
