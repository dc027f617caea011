/*
 * Counts the server's users and provides the object on the application's thread that runs posted
 * calls.
 */
#include "platform/appserver/CAppServer.h"

#include "platform/appserver/TMarshallEvent.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

class Dispatcher : public QObject {
public:
    explicit Dispatcher(QObject* parent) : QObject(parent) { CAppServer::s_marshallDispatcher = this; }
    // Clearing the pointer makes later posts drop their events instead of reaching a dead
    // receiver.
    ~Dispatcher() override { CAppServer::s_marshallDispatcher = nullptr; }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == TMarshallEvent::eventType())
            static_cast<TMarshallEvent*>(event)->run();
    }
};

void createDispatcher()
{
    new Dispatcher(QCoreApplication::instance());
}

} // namespace

// Runs when the application object is constructed, which then owns the dispatcher as its child.
Q_COREAPP_STARTUP_FUNCTION(createDispatcher)

QObject* CAppServer::s_marshallDispatcher = nullptr;
CAppServer CAppServer::s_server;

CAppServer& CAppServer::Instance()
{
    ++s_server.m_users;
    return s_server;
}

void CAppServer::release()
{
    --m_users;
}

int CAppServer::userCount()
{
    return s_server.m_users;
}

void CAppServer::PrepareForBusyAction()
{
    // Override cursors stack, so a second call before the timer fires must not push another: only
    // one restore is queued for it.
    if (QGuiApplication::overrideCursor())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, s_marshallDispatcher, &QGuiApplication::restoreOverrideCursor);
}
