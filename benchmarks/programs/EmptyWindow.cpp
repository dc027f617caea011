// Shows an empty workspace and prints a line when it is painted. It runs until it is killed.
#include "benchmarks/PaintWatcher.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <iostream>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.showMaximized();
    {
        bool painted = false;
        const PaintWatcher watcher([&](QWidget&) { painted = true; });
        while (!painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::cout << "painted" << std::endl;
    return QApplication::exec();
}
