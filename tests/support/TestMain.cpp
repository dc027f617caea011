#include "tests/support/Warnings.h"
#include "utilities/Theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<int> s_warningsAllowed = 0;

/// A failed connection, a missing image or a broken thread rule is only a warning to Qt. Here it fails the test.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform lists each window-manager feature that it lacks.
    if (message.startsWith("This plugin does not support"))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::cerr << qPrintable(message) << '\n';
    else if (s_warningsAllowed == 0)
        ADD_FAILURE() << "Qt warns: " << qPrintable(message);
}

} // namespace

AllowWarnings::AllowWarnings()
{
    ++s_warningsAllowed;
}

AllowWarnings::~AllowWarnings()
{
    --s_warningsAllowed;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    const QApplication application(argc, argv);
    QApplication::setFont(Theme::font(11));
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
