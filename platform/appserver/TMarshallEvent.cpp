/*
 * Wraps a call in an event for the dispatcher, which runs it on the GUI thread if the target still
 * exists.
 */
#include "platform/appserver/TMarshallEvent.h"

#include "platform/appserver/CAppServer.h"

#include <QCoreApplication>

#include <atomic>

namespace {
std::atomic<int> s_outstanding = 0;
}

TMarshallEvent::TMarshallEvent(QObject* target, std::function<void()> call)
    : QEvent(eventType()), m_target(target), m_call(std::move(call))
{
    // The other constructors delegate to this one, so each event is counted once. The destructor
    // takes it off again, even if the call was dropped.
    ++s_outstanding;
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*callback)(QObject*))
    : TMarshallEvent(target, [=] { callback(target); })
{
}

TMarshallEvent::TMarshallEvent(QObject* target, void (*callback)(QObject*, int), int value)
    : TMarshallEvent(target, [=] { callback(target, value); })
{
}

TMarshallEvent::TMarshallEvent(std::unique_ptr<QObject> target, void (*callback)(QObject*))
    : TMarshallEvent(target.get(), callback)
{
    // The delegated constructor has only borrowed the pointer; ownership moves here.
    m_ownedTarget = std::move(target);
}

TMarshallEvent::~TMarshallEvent()
{
    --s_outstanding;
}

int TMarshallEvent::outstanding()
{
    return s_outstanding;
}

QEvent::Type TMarshallEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TMarshallEvent::run()
{
    if (m_target)
        m_call();
}

void TMarshallEvent::enqueue(std::unique_ptr<TMarshallEvent> event)
{
    // The queue takes ownership on release(). Without a dispatcher the event is destroyed on
    // return, together with any target it owns.
    if (CAppServer::s_marshallDispatcher)
        QCoreApplication::postEvent(CAppServer::s_marshallDispatcher, event.release());
}
