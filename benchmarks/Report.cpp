#include "benchmarks/Report.h"

#include <cstdio>

bool Report::ReportContext(const Context& context)
{
    const benchmark::CPUInfo& cpu = context.cpu_info;
    std::printf("%d cores, load %.1f\n", cpu.num_cpus, cpu.load_avg.empty() ? 0.0 : cpu.load_avg.front());
    std::printf("%-28s %14s %14s %8s %8s\n", "name", "figure", "floor", "ratio", "limit");
    return true;
}

void Report::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        const double figure = run.counters.at("figure");
        const double floor = run.counters.at("floor");
        const double limit = run.counters.at("limit");
        const char* unit = run.report_label.c_str();
        const bool holds = figure / floor <= limit;
        m_allHold &= holds;
        std::printf("%-28s %9.2f %-4s %9.2f %-4s %8.3f %8g%s\n", run.run_name.function_name.c_str(), figure, unit,
                    floor, unit, figure / floor, limit, holds ? "" : "  MISSED");
        std::fflush(stdout);
    }
}
