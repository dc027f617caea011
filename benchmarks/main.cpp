/*
 * Runs the benchmarks and turns their outcome into the exit code. Its own option is taken out
 * before the benchmark library parses the arguments, which would otherwise be reported as
 * unrecognized. The environment has to be set before QApplication is made, because Qt chooses its
 * platform there. Success needs at least one benchmark run and a report in which all holds.
 */
#include "benchmarks/Report.h"
#include "host/DarkStyle.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>

namespace {
/// Takes the argument out of the list, and says whether it was there.
bool take(int& argc, char** argv, std::string_view argument)
{
    char** const end = argv + argc;
    // Starts after the program's name, which stays: "bench --markdown x" leaves "bench x" and an
    // argc of 2.
    char** const kept = std::remove(argv + 1, end, argument);
    argc = int(kept - argv);
    return kept != end;
}
} // namespace

int main(int argc, char** argv)
{
    const bool markdown = take(argc, argv, "--markdown");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // The programs that are started inherit these.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("LC_ALL", "C.UTF-8");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QString screen = QFileInfo(argv[0]).dir().absoluteFilePath("screen.json");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen));
    }

    const QApplication application(argc, argv);
    DarkStyle::install();
    Report report(markdown ? Report::Markdown : Report::Plain);
    const bool anyRan = benchmark::RunSpecifiedBenchmarks(&report) > 0;
    benchmark::Shutdown();
    return anyRan && report.allHold() ? EXIT_SUCCESS : EXIT_FAILURE;
}
