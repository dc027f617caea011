/*
 * Starts the editor in two stages: the command line is read under a short-lived application object
 * without a GUI, then the session and its window run under the real one. The exit code is that of
 * the event loop, or a failure if no session starts.
 */
#include "host/DarkStyle.h"
#include "host/EditorSession.h"
#include "host/HostWindow.h"
#include "utilities/Questions.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace {

/// Parsed without the GUI, so that --help and --version need no display. Those two, and a mistake, end the program.
QString fileFromCommandLine(int argc, char** argv)
{
    // Gone when this function returns, as Qt allows just one application object at a time.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Prepares and edits shows for the VX9T mixing console.");
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", "The show to open.", "[FILE]");
    parser.process(application);
    // showHelp() ends the process. Asking for help counts as success even beside two files; two
    // files alone are a failure.
    if (parser.isSet(help) || parser.positionalArguments().size() > 1)
        parser.showHelp(parser.isSet(help) ? EXIT_SUCCESS : EXIT_FAILURE);
    // An empty string if no file was named.
    return parser.positionalArguments().value(0);
}

int runEditor(const QString& file)
{
    const std::unique_ptr<EditorSession> editor = EditorSession::start();
    if (!editor) {
        const QString text = QObject::tr("The editor could not be started. It needs '%1', and must be able to write to "
                                         "your settings folder.")
                                 .arg(EditorSession::installedComponent());
        std::cerr << qPrintable(text) << '\n';
        NS_Utilities::showError(nullptr, "VX9T Editor", text);
        return EXIT_FAILURE;
    }
    // Declared after the session it refers to, and so destroyed before it.
    HostWindow window(*editor);
    window.setWindowState(Qt::WindowMaximized);
    window.start(file);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Set before parsing, because --version prints it.
    QCoreApplication::setApplicationVersion(VX9T_VERSION);
    const QString file = fileFromCommandLine(argc, argv);

    const QApplication application(argc, argv);
    DarkStyle::install();
    const int result = runEditor(file);
    EditorSession::waitForDisposal();
    return result;
}
