#include "addons/vx9t_surround_addon/SyncProgress.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/Warnings.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include <thread>

namespace {

/// The window of a total recall, which shows each report as it is announced.
QProgressDialog* g_window = nullptr;
SyncProgress* g_progress = nullptr;
int g_announced = 0;

void showReport(QObject*)
{
    ++g_announced;
    const SyncProgress::Report report = g_progress->takeReport();
    {
        // Qt says so when the fonts here cannot shape a script that the text happens to use.
        const AllowWarnings missingShaping;
        g_window->setLabelText(report.text);
    }
    g_window->setMaximum(report.total);
    g_window->setValue(report.step);
}

/// A text as the console sends it: bytes of any kind up to a terminating zero, now and then none at all.
std::u16string anyText(Chance& chance)
{
    static const QByteArray kTexts[] = {QString("Scene 001 Intro").toUtf8(), QByteArray(300, 'x'), "\xd8\x00\xdc"};
    const QByteArray bytes = chance.mutated(chance.among(kTexts));
    std::u16string text;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        text += char16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
    if (chance.oneIn(3))
        text += char16_t(0xd800 + chance.below(0x800));
    return text;
}

} // namespace

TEST(SyncReportFuzz, AbsurdReportsAreShownOrDroppedAndNoneCountsOnceTheTransferStops)
{
    Chance chance(Fuzz::seed());
    for (int round = 0; round < Fuzz::scaled(100) && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProgressDialog window;
        SyncProgress progress(window, showReport);
        g_window = &window;
        g_progress = &progress;
        g_announced = 0;
        progress.setShowing(true);

        // The console reports from its own thread while the window takes the reports.
        const int reports = chance.between(1, 400);
        const int stopAt = chance.oneIn(2) ? chance.below(reports) : reports;
        Chance reporter = chance.fork();
        std::atomic<bool> done = false;
        std::thread console([&] {
            for (int index = 0; index < reports; ++index) {
                if (index == stopAt)
                    progress.setStopCode(0, reporter.oneIn(2) ? ERROR_CANCELLED : reporter.awkwardNumber() | 1);
                const std::u16string text = anyText(reporter);
                progress.reportProgress(0, reporter.awkwardNumber(), reporter.awkwardNumber(),
                                        reporter.oneIn(10) ? nullptr : text.c_str());
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents();
        console.join();
        QCoreApplication::processEvents();

        // What the last announcement took is the last report; nothing after the stop is kept.
        const int announced = g_announced;
        progress.takeReport();
        progress.reportProgress(0, 1, 2, u"after");
        QCoreApplication::processEvents();
        EXPECT_EQ(g_announced, announced + (stopAt == reports ? 1 : 0));
        if (stopAt < reports) {
            EXPECT_NE(progress.takeReport().text, "after");
        }
        EXPECT_LE(announced, reports);
        progress.detach();
        progress.reportProgress(0, 3, 4, u"detached");
        QCoreApplication::processEvents();
        EXPECT_NE(progress.takeReport().text, "detached");
    }
    g_window = nullptr;
    g_progress = nullptr;
}
