/*
 * Starts a private Xvfb for the benchmarked programs and records which window properties change on
 * it. Making an XServer blocks until the server has told its display number; environment() passes
 * that number on to the programs and to PropertyWatch. A PropertyWatch hears only the root's
 * children that exist when it is made, so the windows have to be there first. A server that does
 * not start or cannot be reached ends the process through qFatal.
 */
#include "benchmarks/XServer.h"

#include "benchmarks/Program.h"

#include <xcb/xcb.h>

namespace {
constexpr int kStartPatienceMs = 30'000;
// The top bit marks an event that another client sent: 156 & 0x7F gives 28, which is
// XCB_PROPERTY_NOTIFY.
constexpr int kResponseTypeMask = 0x7F;

// xcb allocates replies and events with malloc, so they need free and not delete.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> own(Reply* reply)
{
    return {reply, &std::free};
}

QString atomName(xcb_connection_t* connection, xcb_atom_t atom)
{
    const auto reply = own(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (!reply)
        return QString::number(atom);
    // The name in the reply has no terminating zero, so its length must go with it.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}
} // namespace

XServer::XServer(QSize screen)
{
    // The server writes the number of the display that it found free to its output.
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    dieWithUs(m_server);
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    // The number may arrive in pieces, so this waits for a whole line. The patience holds for each
    // wait, not for the whole start.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(kStartPatienceMs))
            qFatal("Xvfb does not start: %s", m_server.readAllStandardError().constData());
    }
    m_display = ':' + QString::fromLatin1(m_server.readLine().trimmed());
}

XServer::~XServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

double XServer::processorMs() const
{
    return processorMsOf(m_server.processId());
}

PropertyWatch::PropertyWatch(const XServer& server)
    : m_connection(xcb_connect(qPrintable(server.environment().value("DISPLAY")), nullptr))
{
    if (xcb_connection_has_error(m_connection))
        qFatal("The X server cannot be reached");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
    const xcb_window_t* windows = xcb_query_tree_children(tree.get());
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index)
        xcb_change_window_attributes(m_connection, windows[index], XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server listens before we return.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

PropertyWatch::~PropertyWatch()
{
    xcb_disconnect(m_connection);
}

QStringList PropertyWatch::changes()
{
    // The round trip brings in the events that the server sent before its answer; the poll below
    // does not wait for them.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    QStringList names;
    while (const auto event = own(xcb_poll_for_event(m_connection))) {
        if ((event->response_type & kResponseTypeMask) == XCB_PROPERTY_NOTIFY)
            names << atomName(m_connection, reinterpret_cast<xcb_property_notify_event_t*>(event.get())->atom);
    }
    return names;
}
