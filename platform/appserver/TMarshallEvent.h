#pragma once

#include "platform/Export.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

/// Carries a call to the GUI thread. Calls run in the order posted, and one whose target has died is dropped.
class VX9T_EXPORT TMarshallEvent : public QEvent {
public:
    TMarshallEvent(QObject* target, void (*callback)(QObject*));
    TMarshallEvent(QObject* target, void (*callback)(QObject*, int), int value);
    TMarshallEvent(QObject* target, std::function<void()> call);
    /// The event owns its target, which therefore goes exactly once, whether the call runs or not.
    TMarshallEvent(std::unique_ptr<QObject> target, void (*callback)(QObject*));
    ~TMarshallEvent() override;

    /// Posts an event made from `arguments` to CAppServer::s_marshallDispatcher. Any thread; does not wait.
    template <typename... Arguments>
    static void post(Arguments&&... arguments)
    {
        enqueue(std::make_unique<TMarshallEvent>(std::forward<Arguments>(arguments)...));
    }

    /// The number of calls that are queued or running.
    static int outstanding();
    static QEvent::Type eventType();

    void run();

private:
    static void enqueue(std::unique_ptr<TMarshallEvent> event);

    QPointer<QObject> m_target;
    std::function<void()> m_call;
    std::unique_ptr<QObject> m_ownedTarget;
};
