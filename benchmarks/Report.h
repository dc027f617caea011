#pragma once

#include <benchmark/benchmark.h>

/// Prints one line for each Figure, and notes whether it keeps its limit.
class Report : public benchmark::BenchmarkReporter {
public:
    enum Style { Plain, Markdown };

    explicit Report(Style style) : m_style(style) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    bool allHold() const { return m_allHold; }

private:
    const Style m_style;
    bool m_allHold = true;
};
