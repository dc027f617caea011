/*
 * Prints the context as a heading and then a row for each measured run, as a Markdown table or in
 * aligned columns. A run carries its figure, floor and limit as counters, and its unit and faults
 * in the label. One run that misses makes allHold() false for good.
 */
#include "benchmarks/Report.h"

#include <QDate>

#include <cstdio>

bool Report::ReportContext(const Context& context)
{
    const benchmark::CPUInfo& cpu = context.cpu_info;
    const double load = cpu.load_avg.empty() ? 0.0 : cpu.load_avg.front();
    const QByteArray date = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    if (m_style == Markdown) {
        std::printf("%s, %d cores, load %.1f\n\n", date.constData(), cpu.num_cpus, load);
        std::printf("| Figure | Measured | Floor | Ratio | Limit |\n|---|---|---|---|---|\n");
    } else {
        std::printf("%s, %d cores, load %.1f\n", date.constData(), cpu.num_cpus, load);
        std::printf("%-28s %14s %14s %8s %8s\n", "name", "figure", "floor", "ratio", "limit");
    }
    return true;
}

void Report::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Means and other aggregates over repetitions get no row.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const double figure = run.counters.at("figure");
        const double floor = run.counters.at("floor");
        const double limit = run.counters.at("limit");
        // A label of "ms", a tab and "slow" gives the unit "ms" and the fault "slow"; without a
        // tab the whole label is the unit.
        const std::string::size_type tab = run.report_label.find('\t');
        const std::string unitText = run.report_label.substr(0, tab);
        const std::string faults = tab == std::string::npos ? "" : run.report_label.substr(tab + 1);
        // 12 over a floor of 5 is 2.4 and keeps a limit of 3. Zero over zero is not a number,
        // which fails the comparison.
        const bool holds = figure / floor <= limit && faults.empty();
        m_allHold &= holds;
        const char* name = run.run_name.function_name.c_str();
        const char* unit = unitText.c_str();
        const std::string verdict = holds ? "" : faults.empty() ? "  MISSED" : "  MISSED: " + faults;
        if (m_style == Markdown)
            std::printf("| %s | %.2f %s | %.2f %s | %.3f | %g%s |\n", name, figure, unit, floor, unit, figure / floor,
                        limit, verdict.c_str());
        else
            std::printf("%-28s %9.2f %-4s %9.2f %-4s %8.3f %8g%s\n", name, figure, unit, floor, unit, figure / floor,
                        limit, verdict.c_str());
        std::fflush(stdout);
    }
}
