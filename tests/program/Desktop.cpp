#include "tests/program/Desktop.h"

#include "tests/support/Waiting.h"

#include <QFile>
#include <QtEndian>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kNoTimeLimit = -1;
constexpr char kLeftButton[] = "1";

constexpr char kWindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
    <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>)";

/// The start of the file in which the server keeps its screen. The pixels are the end of the file.
struct ScreenDumpHeader {
    quint32_be sizeVersionFormatAndDepth[4];
    quint32_be width;
    quint32_be height;
};

QStringList moveTo(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

Desktop::Program::Program(const Desktop& desktop, const QString& program, const QStringList& arguments)
{
    setProcessEnvironment(desktop.m_environment);
    setWorkingDirectory(desktop.m_home.path());
    setProcessChannelMode(MergedChannels);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    EXPECT_TRUE(waitForStarted(kNoTimeLimit)) << "Cannot run " << qPrintable(program) << "; see scripts/setup";
}

Desktop::Program::~Program()
{
    // Not killed, so that the server removes its socket.
    terminate();
    waitForFinished();
}

bool Desktop::start(QSize screenSize)
{
    setUpEnvironment();
    return startServer(screenSize) && startWindowManager();
}

void Desktop::setUpEnvironment()
{
    for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        m_environment.insert(name, qEnvironmentVariable(name));
    m_environment.insert("HOME", m_home.path());
    m_environment.insert("XDG_RUNTIME_DIR", m_home.path());
    m_environment.insert("LC_ALL", "C.UTF-8");
    // Or a session bus would be started for this display, and stay.
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool Desktop::startServer(QSize screenSize)
{
    const QString screen = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    // -r: a key that a loaded machine releases late must not repeat.
    const QString shell = "exec Xvfb -displayfd 3 -noreset -nocursor -r -nolisten tcp -fbdir . -screen 0 %1 3>display";
    m_server.emplace(*this, "sh", QStringList{"-c", shell.arg(screen)});

    // The server picks a free display, and writes its number when it is ready.
    QByteArray number;
    const bool ready = waitUntil([&] {
                           QFile file(homeFile("display"));
                           number = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                           return number.endsWith('\n') || m_server->state() == QProcess::NotRunning;
                       }) &&
                       m_server->state() == QProcess::Running;
    EXPECT_TRUE(ready) << "No X server: " << m_server->readAll().constData();
    m_environment.insert("DISPLAY", ':' + number.trimmed());
    return ready;
}

bool Desktop::startWindowManager()
{
    QFile settings(homeFile("openbox.xml"));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(kWindowManagerSettings) > 0 && settings.flush());
    m_windowManager.emplace(*this, "openbox",
                            QStringList{"--config-file", settings.fileName(), "--startup", "touch managing"});
    const bool ready = waitUntil([&] { return QFile::exists(homeFile("managing")); });
    EXPECT_TRUE(ready) << "No window manager: " << m_windowManager->readAll().constData();
    return ready;
}

void Desktop::xdotool(const QStringList& arguments)
{
    Program tool(*this, "xdotool", arguments);
    EXPECT_TRUE(tool.waitForFinished(kNoTimeLimit) && tool.exitCode() == 0) << tool.readAll().constData();
}

void Desktop::click(QPoint at)
{
    xdotool(moveTo(at) << "click" << kLeftButton);
}

void Desktop::drag(QPoint from, QPoint to)
{
    xdotool(moveTo(from) << "mousedown" << kLeftButton << moveTo(to) << "mouseup" << kLeftButton);
}

void Desktop::carry(QPoint from, QPoint to)
{
    constexpr QPoint kTakeUp{0, 12};
    constexpr QPoint kHover{0, 1};
    // Each step on its own, so that the program has taken up the drag before the pointer goes on.
    xdotool(moveTo(from) << "mousedown" << kLeftButton << moveTo(from + kTakeUp));
    xdotool(moveTo(to));
    xdotool(moveTo(to + kHover));
    xdotool(moveTo(to) << "mouseup" << kLeftButton);
}

void Desktop::press(const QString& keys)
{
    xdotool({"key", keys});
}

void Desktop::type(const QString& text)
{
    xdotool({"type", text});
}

QString Desktop::focusedTitle() const
{
    Program tool(*this, "xdotool", {"getwindowfocus", "getwindowname"});
    tool.waitForFinished(kNoTimeLimit);
    return QString::fromUtf8(tool.readAll()).trimmed();
}

QImage Desktop::picture() const
{
    QFile file(homeFile("Xvfb_screen0"));
    ScreenDumpHeader header{};
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
        return {};
    QImage image(int(header.width), int(header.height), QImage::Format_RGB32);
    file.seek(file.size() - image.sizeInBytes());
    file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
    return image;
}
