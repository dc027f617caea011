/*
 * Runs a private X server in a temporary home folder, with a window manager on top, and drives it
 * from two sides. Input goes through short xdotool processes, each of which has ended before the
 * call returns. Questions about pointer grabs and drags go over a separate xcb connection, and
 * pictures are read straight from the file that holds the server's screen. start() must succeed
 * before anything else is used, because each program copies the environment that start() fills in
 * step by step.
 */
#include "tests/program/Desktop.h"

#include "tests/support/Waiting.h"

#include <QFile>
#include <QtEndian>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <xcb/xcb.h>

namespace {

constexpr int kNoTimeLimit = -1;
constexpr char kLeftButton[] = "1";

constexpr char kWindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
    <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>)";

/// The start of the file in which the server keeps its screen. The pixels are the end of the file.
struct ScreenDumpHeader {
    // These four fields take 16 bytes, which puts the width at offset 16 and the height at offset
    // 20. The big-endian types convert on reading.
    quint32_be sizeVersionFormatAndDepth[4];
    quint32_be width;
    quint32_be height;
};

QStringList mousemove(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

/// A reply of the server, freed with it.
template <typename Reply>
std::unique_ptr<Reply, decltype(&free)> replyOf(Reply* reply)
{
    // xcb hands out replies from malloc, so they need free and not delete. A null reply is fine
    // here, as the pointer then calls no deleter.
    return {reply, &free};
}

/// Returns once the server has carried out every request sent before.
void sync(xcb_connection_t* connection)
{
    // The server handles the requests of one connection in order, so an answer to this cheap
    // question means that the earlier ones are done. Requests without a reply would otherwise give
    // no sign of it.
    replyOf(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

Desktop::Program::Program(const Desktop& desktop, const QString& program, const QStringList& arguments)
{
    setProcessEnvironment(desktop.m_environment);
    setWorkingDirectory(desktop.m_home.path());
    setProcessChannelMode(MergedChannels);
    // This runs in the child before the program is loaded, and the setting outlives exec. It
    // covers a test process that crashes and so never runs the destructor.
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
    // The order matters: the server adds DISPLAY to the environment, which connect() and the
    // window manager then need. The first step that fails stops the rest.
    setUpEnvironment();
    return startServer(screenSize) && connect() && startWindowManager();
}

void Desktop::setUpEnvironment()
{
    // The environment starts out empty, so programs see nothing of the user's session but these
    // variables. One that is unset outside is passed on as an empty string.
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
    // A size of 800 by 600 gives "800x600x24", the last number being the colour depth.
    const QString screen = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    // -r: a key that a loaded machine releases late must not repeat.
    const QString shell = "exec Xvfb -displayfd 3 -noreset -nocursor -r -nolisten tcp -fbdir . -screen 0 %1 3>display";
    // With exec the server takes the place of the shell, so the signal to terminate reaches the
    // server itself. The relative paths, "display" and the folder for the screen file, lie in the
    // home folder, which is the working directory.
    m_server.emplace(*this, "sh", QStringList{"-c", shell.arg(screen)});

    // The server picks a free display, and writes its number when it is ready.
    QByteArray number;
    // The line end marks a complete number: without it, the "1" of "12" could be taken for the
    // whole. The wait also ends when the server dies, hence the second look at its state.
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

bool Desktop::connect()
{
    m_connection.reset(xcb_connect(qPrintable(m_environment.value("DISPLAY")), nullptr));
    if (xcb_connection_has_error(m_connection.get())) {
        ADD_FAILURE() << "Cannot connect to the X server";
        return false;
    }
    constexpr std::string_view kDragSelection = "XdndSelection";
    // The false lets the server create the atom when no program has used that name yet, so the
    // lookup does not depend on a drag having happened.
    const auto atom = replyOf(xcb_intern_atom_reply(
        m_connection.get(), xcb_intern_atom(m_connection.get(), false, kDragSelection.size(), kDragSelection.data()),
        nullptr));
    m_dragSelection = atom ? atom->atom : XCB_NONE;
    return atom != nullptr;
}

void Desktop::Disconnect::operator()(xcb_connection_t* connection) const
{
    // The connection is the last member of Desktop and so is closed first, while the server still
    // runs.
    xcb_disconnect(connection);
}

bool Desktop::startWindowManager()
{
    QFile settings(homeFile("openbox.xml"));
    // The flush puts the settings on disk before the window manager reads them, since the file
    // stays open until this function returns.
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(kWindowManagerSettings) > 0 && settings.flush());
    // The startup command leaves the file "managing" in the home folder, which is the sign awaited
    // below.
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
    waitUntilPointerIsFree();
    xdotool(mousemove(at) << "click" << kLeftButton);
}

void Desktop::drag(QPoint from, QPoint to)
{
    waitUntilPointerIsFree();
    // All four steps go into one xdotool call, so the button is released by the same process that
    // pressed it. Nothing here waits for the program to react between them.
    xdotool(mousemove(from) << "mousedown" << kLeftButton << mousemove(to) << "mouseup" << kLeftButton);
}

void Desktop::mouseDown(QPoint at)
{
    waitUntilPointerIsFree();
    xdotool(mousemove(at) << "mousedown" << kLeftButton);
}

void Desktop::moveTo(QPoint to)
{
    // There is no wait for a free pointer here or in mouseUp(): with a button down a client holds
    // it, and the wait would be for the very release that is still to come.
    xdotool(mousemove(to));
}

void Desktop::mouseUp()
{
    xdotool({"mouseup", kLeftButton});
}

void Desktop::waitUntilPointerIsFree()
{
    EXPECT_TRUE(waitUntil([&] { return !pointerIsHeld(); })) << "A client holds the pointer and keeps it";
}

bool Desktop::pointerIsHeld() const
{
    // A grab of our own succeeds only while nobody else has one. It is let go at once, and no input comes meanwhile,
    // since the hands are still between two steps.
    xcb_connection_t* connection = m_connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto grab =
        replyOf(xcb_grab_pointer_reply(connection,
                                       xcb_grab_pointer(connection, false, root, 0, XCB_GRAB_MODE_ASYNC,
                                                        XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                       nullptr));
    // A missing reply counts as held, so a caller goes on waiting instead of pressing blindly.
    if (!grab || grab->status != XCB_GRAB_STATUS_SUCCESS)
        return true;
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // xdotool has a connection of its own, and the server keeps no order between connections.
    // Without this, its press could arrive while our grab still stands.
    sync(connection);
    return false;
}

bool Desktop::dragHasBegun() const
{
    xcb_connection_t* connection = m_connection.get();
    const auto owner = replyOf(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, m_dragSelection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

void Desktop::forgetDrag()
{
    xcb_set_selection_owner(m_connection.get(), XCB_NONE, m_dragSelection, XCB_CURRENT_TIME);
    // The next drag is claimed over another connection. If the clearing were still under way, it
    // could wipe out the new owner, and dragHasBegun() would miss the drag.
    sync(m_connection.get());
}

void Desktop::press(const QString& keys)
{
    waitUntilPointerIsFree();
    pressInPopup(keys);
}

void Desktop::pressInPopup(const QString& keys)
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
    // The line end that xdotool prints is trimmed off, so the result can be compared with a title
    // directly.
    return QString::fromUtf8(tool.readAll()).trimmed();
}

QImage Desktop::picture() const
{
    QFile file(homeFile("Xvfb_screen0"));
    ScreenDumpHeader header{};
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
        return {};
    QImage image(int(header.width), int(header.height), QImage::Format_RGB32);
    // What lies between the header and the pixels varies in length, so the pixels are found from
    // the end. At 800 by 600 with four bytes each, they are the last 1,920,000 bytes.
    file.seek(file.size() - image.sizeInBytes());
    file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
    return image;
}
