/*
 * Embeds a main window in a host widget, finds the host window around it and reports activation
 * changes to a plain callback.
 */
#include "platform/appserver/CForeignWindowWrapper.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QMenuBar>

CForeignWindowWrapper::CForeignWindowWrapper(HWND parent, const QPoint* pos, const QSize* size,
                                             FocusCallback focusCallback)
    : m_focusCallback(focusCallback)
{
    mySetParent(parent, pos, size, false);
    if (parent)
        menuBar()->addActions(parent->actions());
}

void CForeignWindowWrapper::mySetParent(HWND parent, const QPoint* pos, const QSize* size, bool show)
{
    // A main window is a top-level window by default; the Qt::Widget flag makes it an ordinary
    // child. Changing the parent also hides the widget, so visibility is set last.
    setParent(parent, parent ? Qt::Widget : Qt::Window);
    if (pos)
        move(*pos);
    if (size)
        resize(*size);
    setVisible(show);
}

HWND CForeignWindowWrapper::containingWindow() const
{
    QWidget* widget = foreignParent();
    // Stops at an MDI child, which is not itself a window, or else at the top level. The result is
    // null when the wrapper is detached.
    while (widget && !widget->isWindow() && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

bool CForeignWindowWrapper::isInMdiChild() const
{
    const QWidget* container = containingWindow();
    return container && !container->isWindow();
}

bool CForeignWindowWrapper::isInActiveWindow() const
{
    const QWidget* container = containingWindow();
    // An MDI child cannot be the active window in its own right, so its window state is asked
    // instead.
    return container &&
           (isInMdiChild() ? container->windowState().testFlag(Qt::WindowActive) : container->isActiveWindow());
}

bool CForeignWindowWrapper::event(QEvent* event)
{
    const bool activated = event->type() == QEvent::WindowActivate;
    if (m_focusCallback && (activated || event->type() == QEvent::WindowDeactivate))
        m_focusCallback(this, activated);
    return QMainWindow::event(event);
}
