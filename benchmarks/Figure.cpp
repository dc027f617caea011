#include "benchmarks/Figure.h"

#include <algorithm>

namespace {

double quantileOf(std::vector<double>& samples, double quantile)
{
    const auto place = samples.begin() + std::ptrdiff_t(quantile * double(samples.size()));
    std::ranges::nth_element(samples, place);
    return *place;
}

} // namespace

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

Figure::Figure(benchmark::State& state, const char* unit, double limit, double quantile)
    : m_state(state), m_unit(unit), m_quantile(quantile)
{
    state.counters["limit"] = limit;
}

Figure::~Figure()
{
    if (m_figures.empty())
        return;
    m_state.counters["figure"] = quantileOf(m_figures, m_quantile);
    m_state.counters["floor"] = quantileOf(m_floors, m_quantile);
    m_state.SetLabel(m_unit + '\t' + m_faults.join("; ").toStdString());
}

void Figure::add(double figure, double floor)
{
    m_figures.push_back(figure);
    m_floors.push_back(floor);
}

void Figure::fault(const QString& why)
{
    m_faults << why;
}
