/*
 * Queues the focus change instead of making it in the callback, so the target is chosen from what
 * is open when the queued call runs. An open popup is preferred to a modal dialog, and either to
 * the page's own widgets.
 */
#include "genericeditor/PageFocus.h"

#include "platform/appserver/CForeignWindowWrapper.h"
#include "platform/appserver/TMarshallEvent.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QWidget* workingWidget(const QWidget& topLevel)
{
    // The application's focus may lie in another top-level window, which does not count here.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == &topLevel)
        return focused;
    auto* workspace = topLevel.findChild<QMdiArea*>();
    if (workspace && workspace->activeSubWindow())
        return workspace->activeSubWindow()->widget();
    // Null when the window has no QMdiArea, so the caller has to check.
    return workspace;
}

void handOverFocus(QObject* target, int active)
{
    const auto& wrapper = *static_cast<CForeignWindowWrapper*>(target);
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* blocking = popup ? popup : QApplication::activeModalWidget();
    if (!active || !wrapper.isInActiveWindow() || (blocking && wrapper.isInMdiChild()))
        return;
    QWidget* widget = blocking ? blocking : workingWidget(*wrapper.window());
    // A dialog keeps the field that it has given the focus to.
    if (blocking && blocking->focusWidget())
        widget = blocking->focusWidget();
    if (widget)
        widget->setFocus();
}

} // namespace

void postFocusHandOver(QObject* wrapper, int active)
{
    // Held only while the call is being posted.
    const QMutexLocker locker(&static_cast<CForeignWindowWrapper*>(wrapper)->focusMutex());
    TMarshallEvent::post(wrapper, &handOverFocus, active);
}
