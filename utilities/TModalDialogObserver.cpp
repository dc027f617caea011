/*
 * Finds the active modal widget and has it rejected or closed from a zero timer, after the caller
 * has returned; the timer lapses if the widget is destroyed first.
 */
#include "utilities/TModalDialogObserver.h"

#include "utilities/Threads.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

bool TModalDialogObserver::moreProcessingNeeded() const
{
    return QApplication::activeModalWidget() != nullptr;
}

void TModalDialogObserver::cancelAllDialogs()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QTimer::singleShot(0, dialog, &QDialog::reject);
    else if (modal)
        QTimer::singleShot(0, modal, &QWidget::close);
}
