// Starts the editor and prints a line when the first strips are painted. With any argument it first opens all strip
// windows and the selected channel, and goes offline. It runs until it is killed.
#include "benchmarks/RunningEditor.h"
#include "host/DarkStyle.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    DarkStyle::install();
    RunningEditor editor;
    if (argc > 1) {
        for (const char* name : RunningEditor::kStripWindows)
            editor.open(name);
        editor.open(RunningEditor::kSelectedChannel);
        editor.waitUntilOnline();
        editor.memory().MAPI_setOnline(kConsoleReachable);
        editor.settle();
    }
    std::cout << "painted" << std::endl;
    return QApplication::exec();
}
