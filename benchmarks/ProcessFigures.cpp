// What the editor costs as a process, seen from outside, beside a floor program that shows as much in bare Qt.
#include "benchmarks/Figure.h"
#include "benchmarks/Program.h"
#include "benchmarks/XServer.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

namespace {

constexpr double kPortEnumerationMs = 100;
constexpr int kIdleMs = 4000;
/// For the server to draw the first frames, which are no part of idling.
constexpr int kGraceMs = 1000;
constexpr double kMsPerSecond = 1000;
/// The floor's meters must move at least this share of the editor's rate.
constexpr double kLeastRateShare = 0.9;
/// Wide enough for all strip windows and meter pages side by side.
constexpr QSize kWideScreen{7680, 1200};

constexpr const char* kEditor = "bench_editor";
constexpr const char* kFloor = "bench_floor";
constexpr const char* kEveryWindow = "every-window";

QStringList floorWidgets(qsizetype count)
{
    return {"widgets", QString::number(count)};
}

void start(benchmark::State& state)
{
    Figure figure(state, "ms", 3);
    qsizetype shown = Program(kEditor).number(0);
    for (auto _ : state) {
        const Program editor(kEditor);
        shown = editor.number(0);
        figure.add(editor.startMs() - kPortEnumerationMs, Program(kFloor, floorWidgets(shown)).startMs());
    }
}
// One start differs from the next by a fifth and more on a busy machine, the floor's alike; the median of many holds.
BENCHMARK(start)->Name("start to first strips")->Iterations(21);

void peakMemory(benchmark::State& state)
{
    Figure figure(state, "MB", 2);
    for (auto _ : state) {
        const Program editor(kEditor, {kEveryWindow});
        const double editorMegabytes = editor.peakMegabytes();
        figure.add(editorMegabytes, Program(kFloor, floorWidgets(editor.number(1))).peakMegabytes());
    }
}
BENCHMARK(peakMemory)->Name("peak memory, every window")->Iterations(3);

/// The processor time of a program and of the X server that shows it, over kIdleMs after a grace.
struct Idling {
    double processorMs = 0;
    double elapsedMs = 0;
    /// Of the meters that the program reports.
    double paintsPerSecond = 0;
};

Idling idleTime(Program& program, const XServer& server, bool countsPaints)
{
    QThread::msleep(kGraceMs);
    const auto paints = [&] { return countsPaints ? program.ask().toDouble() : 0.0; };
    const double paintsBefore = paints();
    const double before = program.processorMs() + server.processorMs();
    const double elapsed = millisecondsOf([] { QThread::msleep(kIdleMs); });
    const double spent = program.processorMs() + server.processorMs() - before;
    return {spent, elapsed, (paints() - paintsBefore) * kMsPerSecond / elapsed};
}

void idleWithMeters(benchmark::State& state)
{
    Figure figure(state, "ms", 1.5);
    for (auto _ : state) {
        const XServer server(kWideScreen);
        QTemporaryFile places;
        places.open();
        Idling editorIdling;
        {
            Program editor(kEditor, {"meters"}, server.environment());
            const QByteArrayList window = editor.report().lines.value(0).split(' ');
            if (window.value(1).toInt() > kWideScreen.width() || window.value(2).toInt() > kWideScreen.height())
                qFatal("The editor's window is larger than the screen: %s", editor.report().lines.value(0).data());
            places.write(editor.report().lines.join('\n'));
            places.flush();
            editorIdling = idleTime(editor, server, true);
        }
        Program floor(kFloor, {"meters", places.fileName(), QString::number(editorIdling.paintsPerSecond)},
                      server.environment());
        const Idling floorIdling = idleTime(floor, server, true);
        if (floorIdling.paintsPerSecond < kLeastRateShare * editorIdling.paintsPerSecond)
            figure.fault(QStringLiteral("The floor's meters paint %1 times a second, the editor's %2")
                             .arg(floorIdling.paintsPerSecond)
                             .arg(editorIdling.paintsPerSecond));
        figure.add(editorIdling.processorMs, floorIdling.processorMs);
    }
}
BENCHMARK(idleWithMeters)->Name("idle with moving meters")->Iterations(3);

void idleDetached(benchmark::State& state)
{
    Figure figure(state, "ms", 0.001);
    for (auto _ : state) {
        const XServer server(kWideScreen);
        // The editor keeps the desk detached in its preferences, which the other lines' editors must not find.
        const QTemporaryDir preferences;
        QProcessEnvironment environment = server.environment();
        environment.insert("XDG_CONFIG_HOME", preferences.path());
        Program editor(kEditor, {"detached"}, environment);
        PropertyWatch watch(server);
        const Idling idling = idleTime(editor, server, false);
        QStringList changes = watch.changes();
        const qsizetype count = changes.size();
        changes.removeDuplicates();
        if (count > 0)
            figure.fault(
                QStringLiteral("%1 window property changes while idle, of %2").arg(count).arg(changes.join(' ')));
        figure.add(idling.processorMs, idling.elapsedMs);
    }
}
BENCHMARK(idleDetached)->Name("idle, desk detached")->Iterations(1);

} // namespace
