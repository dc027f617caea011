/*
 * Runs another program from the bench's own directory and talks to it by lines over its standard
 * input and output. The constructor blocks until the line "painted" arrives, so the report is
 * complete once the object exists. Processor time and peak memory come from the kernel by process
 * id, so they have to be read while the child still runs.
 */
#include "benchmarks/Program.h"

#include "benchmarks/Figure.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <ctime>
#include <sys/prctl.h>

namespace {
constexpr double kKilobytesPerMegabyte = 1024;
/// Long enough for every window of the editor on a busy machine.
constexpr int kStartPatienceMs = 120'000;
} // namespace

Program::Program(const char* name, const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Clock::time_point start = Clock::now();
    // Must precede start(): the modifier runs in the child between fork and exec, and the death
    // signal stays set across the exec.
    dieWithUs(m_process);
    m_process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    for (QByteArray line = readLine(); !line.startsWith("painted"); line = readLine())
        m_report.lines << line;
    m_startMs = millisecondsSince(start);
}

Program::~Program()
{
    m_process.kill();
    m_process.waitForFinished();
}

QByteArray Program::readLine()
{
    // A chunk of output can end within a line, hence the loop. The wait also fails when the child
    // exits.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kStartPatienceMs))
            qFatal("%s stopped before it painted", qPrintable(m_process.program()));
    }
    QByteArray line = m_process.readLine().trimmed();
    // After "painted 48 8", number(0) gives 48 and number(1) gives 8.
    if (line.startsWith("painted"))
        m_report.painted = line.split(' ').mid(1);
    return line;
}

qsizetype Program::number(int place) const
{
    bool ok = false;
    const qsizetype value = m_report.painted.value(place).toLongLong(&ok);
    if (!ok)
        qFatal("%s reported no number %d", qPrintable(m_process.program()), place);
    return value;
}

double Program::peakMegabytes() const
{
    QFile file(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    file.open(QIODevice::ReadOnly);
    const QByteArrayList words = file.readAll().simplified().split(' ');
    // "VmHWM: 204800 kB" becomes three words, and the one after the label gives 204800 / 1024 =
    // 200 MB.
    const qsizetype peak = words.indexOf("VmHWM:");
    if (peak < 0)
        qFatal("The program's memory cannot be read");
    return words.at(peak + 1).toDouble() / kKilobytesPerMegabyte;
}

double Program::processorMs() const
{
    return processorMsOf(m_process.processId());
}

QByteArray Program::ask(const QByteArray& line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten();
    return readLine();
}

void dieWithUs(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

double processorMsOf(qint64 processId)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_t(processId), &clock) != 0 || clock_gettime(clock, &time) != 0)
        qFatal("The processor time of process %lld cannot be read", processId);
    using namespace std::chrono;
    return duration<double, std::milli>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec)).count();
}
