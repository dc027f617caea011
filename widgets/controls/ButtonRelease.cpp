/*
 * Handles presses whose release may not reach the control. A watcher, owned by the control,
 * filters the application's events until a mouse event shows no other button held, then removes
 * itself. Unless that event is a release going to the enabled control, it runs the callback. A
 * release sent by sendButtonRelease() passes the same filter.
 */
#include "widgets/controls/ButtonRelease.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

/// Follows the mouse through the whole application for the length of one press.
class TPressWatcher : public QObject {
public:
    TPressWatcher(QWidget& control, std::function<void()> endPress) : QObject(&control), m_endPress(std::move(endPress))
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Windows get mouse events too, ahead of their widgets, and are passed over here. A move
        // with the left button held has it in buttons() but not in button(), so watching goes on.
        const auto* mouse = watched->isWidgetType() ? dynamic_cast<QMouseEvent*>(event) : nullptr;
        // The button that this event presses was up until now.
        if (!mouse || mouse->buttons() & ~mouse->button())
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        const bool delivered = event->type() == QEvent::MouseButtonRelease && watched == parent() &&
                               static_cast<QWidget*>(watched)->isEnabled();
        if (!delivered)
            m_endPress();
        return false;
    }

    const std::function<void()> m_endPress;
};

} // namespace

void onMissedRelease(QWidget& control, std::function<void()> endPress)
{
    new TPressWatcher(control, std::move(endPress));
}

void sendButtonRelease(QWidget* control)
{
    if (!control)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(), control->mapToGlobal(QPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}
