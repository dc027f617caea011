#include "widgets/controls/ButtonRelease.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void sendButtonRelease(QWidget* control)
{
    if (!control)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(), control->mapToGlobal(QPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}
