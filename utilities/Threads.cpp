/*
 * Compares the calling thread with the application object's, answering false when there is none,
 * and sleeps, taking negative delays as 0.
 */
#include "utilities/Threads.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace NS_Utilities {

bool mainThreadRunning()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void milisecondDelay(int milliseconds)
{
    QThread::msleep(std::max(milliseconds, 0));
}

} // namespace NS_Utilities
