/*
 * Builds mouse and wheel events by hand and sends them straight to a widget, so each handler has
 * run before the call returns.
 */
#include "tests/support/Input.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <span>

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys)
{
    // No button causes a move; the held ones travel in `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, keys);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void moveMouse(QWidget& widget, QPoint to, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys)
{
    sendMouse(widget, QEvent::MouseMove, to, buttons, keys);
}

void drag(QWidget& widget, const std::vector<QPoint>& path, Qt::KeyboardModifiers keys)
{
    // The path needs at least one point. The release passes no buttons because Qt reports the
    // state after the event.
    sendMouse(widget, QEvent::MouseButtonPress, path.front(), Qt::LeftButton, keys);
    for (const QPoint point : std::span(path).subspan(1))
        moveMouse(widget, point, Qt::LeftButton, keys);
    sendMouse(widget, QEvent::MouseButtonRelease, path.back(), Qt::NoButton, keys);
}

void turnWheel(QWidget& widget, int notches)
{
    const QPoint centre = widget.rect().center();
    // A notch is 120 units of angle delta, so 2 notches send 240.
    QWheelEvent event(centre, widget.mapToGlobal(centre), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}
