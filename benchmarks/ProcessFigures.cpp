// What the editor costs as a process, seen from outside.
#include "benchmarks/Figure.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <ctime>

namespace {

constexpr double kPortEnumerationMs = 100;
constexpr int kIdleMs = 3000;
constexpr double kKilobytesPerMegabyte = 1024;

constexpr const char* kEditor = "bench_editor";
constexpr const char* kEmptyWindow = "bench_empty_window";
constexpr const char* kAllWindows = "all-windows";

/// One of those in programs/, from its first paint on.
class Program {
public:
    explicit Program(const char* name, const QStringList& arguments = {})
    {
        const Clock::time_point start = Clock::now();
        m_process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
        if (!m_process.waitForReadyRead())
            qFatal("%s does not start: %s", name, m_process.readAllStandardError().constData());
        m_startMs = millisecondsSince(start);
    }

    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    double startMs() const { return m_startMs; }

    double peakMegabytes() const
    {
        QFile file(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        file.open(QIODevice::ReadOnly);
        const QByteArrayList words = file.readAll().simplified().split(' ');
        const qsizetype peak = words.indexOf("VmHWM:");
        if (peak < 0)
            qFatal("The program's memory cannot be read");
        return words.at(peak + 1).toDouble() / kKilobytesPerMegabyte;
    }

    /// Of all its threads.
    double processorMs() const
    {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(pid_t(m_process.processId()), &clock) != 0 || clock_gettime(clock, &time) != 0)
            qFatal("The program's processor time cannot be read");
        using namespace std::chrono;
        return duration<double, std::milli>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec)).count();
    }

private:
    QProcess m_process;
    double m_startMs = 0;
};

void start(benchmark::State& state)
{
    Figure figure(state, "ms", 3);
    for (auto _ : state) {
        const double floor = Program(kEmptyWindow).startMs() + kPortEnumerationMs;
        figure.add(Program(kEditor).startMs(), floor);
    }
}
BENCHMARK(start)->Name("start to first strips")->Iterations(9);

void peakMemory(benchmark::State& state)
{
    Figure figure(state, "MB", 3);
    for (auto _ : state)
        figure.add(Program(kEditor, {kAllWindows}).peakMegabytes(), Program(kEmptyWindow).peakMegabytes());
}
BENCHMARK(peakMemory)->Name("peak memory")->Iterations(3);

void idle(benchmark::State& state)
{
    Figure figure(state, "ms", 0.01);
    const Program editor(kEditor, {kAllWindows});
    for (auto _ : state) {
        const double before = editor.processorMs();
        const double elapsed = millisecondsOf([] { QThread::msleep(kIdleMs); });
        figure.add(editor.processorMs() - before, elapsed);
    }
}
BENCHMARK(idle)->Name("processor time while idle")->Iterations(1);

} // namespace
