#pragma once

#include "platform/Export.h"

#include <atomic>

class QObject;

/// The GUI thread, as a service to components that may be called on any thread. The host program owns the
/// QApplication and keeps its event loop running while the server has users.
class VX9T_EXPORT CAppServer {
public:
    /// Counts the caller as a user until it calls release().
    static CAppServer& Instance();
    void release();
    static int userCount();

    /// Shows the busy cursor until the event loop runs again. GUI thread only.
    static void PrepareForBusyAction();

    /// The receiver of every TMarshallEvent. It lives as long as the application does.
    static QObject* s_marshallDispatcher;

private:
    CAppServer() = default;
    static CAppServer s_server;

    std::atomic<int> m_users = 0;
};
