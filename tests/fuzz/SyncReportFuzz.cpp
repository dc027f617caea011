#include "addons/vx9t_surround_addon/SyncProgress.h"
#include "memapi/IMPClientProgressHandler.h"
#include "platform/com/ComPtr.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/DeskCable.h"
#include "tests/support/Warnings.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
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

// A report as the corpus keeps it: the step and the total, 32 bits each, then the text's UTF-16 units, all least
// significant byte first; a file holds the reports of one transfer one after the other, each text ending in a zero.
constexpr int kNumberBytes = 4;
constexpr unsigned kWithoutLibraries = 1;

void appendNumber(QByteArray& bytes, uint32_t value)
{
    for (int index = 0; index < kNumberBytes; ++index)
        bytes += char(value >> (8 * index) & 0xFF);
}

uint32_t numberAt(QByteArrayView bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int index = kNumberBytes - 1; index >= 0; --index)
        value = value << 8 | uint8_t(at + index < bytes.size() ? bytes[at + index] : 0);
    return value;
}

/// Writes down every report of a transfer, as the console gives them.
class Transcript : public IMPClientProgressHandler {
public:
    int reportProgress(int, int step, int total, const char16_t* text) override
    {
        appendNumber(bytes, uint32_t(step));
        appendNumber(bytes, uint32_t(total));
        for (const char16_t unit : std::u16string_view(text ? text : u""))
            bytes += QByteArray::fromRawData(reinterpret_cast<const char*>(&unit), sizeof unit);
        bytes += QByteArray(sizeof(char16_t), '\0');
        return 0;
    }
    int setStopCode(int, int) override { return 0; }

    QByteArray bytes;
};

/// The reports of a total recall both ways, with the console's libraries and without, from the real console and a
/// simulated desk.
std::vector<QByteArray> recordedTransfers()
{
    ComPtr<IMemAPI> memory = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
    std::vector<QByteArray> transcripts;
    {
        DeskCable cable(*memory);
        for (const bool toDesk : {true, false}) {
            Transcript transcript;
            HRESULT result = S_OK;
            EXPECT_EQ(memory->MAPI_totalRecall(nullptr, toDesk, toDesk ? 0 : kWithoutLibraries, &transcript, &result),
                      S_OK);
            transcripts.push_back(transcript.bytes);
        }
    }
    memory->MAPI_closingDown(true);
    return transcripts;
}

struct Report {
    int step;
    int total;
    std::u16string text;
    bool noText;
};

/// The reports of a damaged transcript. Now and then a text is given as none, or ends in half a surrogate pair.
std::vector<Report> reportsOf(QByteArrayView bytes, Chance& chance)
{
    std::vector<Report> reports;
    for (qsizetype at = 0; at < bytes.size();) {
        Report report{int(numberAt(bytes, at)), int(numberAt(bytes, at + kNumberBytes)), {}, chance.oneIn(10)};
        for (at += 2 * kNumberBytes; at + 1 < bytes.size(); at += 2) {
            const auto unit = char16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
            if (unit == 0)
                break;
            report.text += unit;
        }
        at += 2;
        if (chance.oneIn(3))
            report.text += char16_t(0xd800 + chance.below(0x800));
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace

TEST(SyncReportFuzz, AbsurdReportsAreShownOrDroppedAndNoneCountsOnceTheTransferStops)
{
    Chance chance(Fuzz::seed());
    const std::vector<QByteArray> corpus = Fuzz::corpus("reports", recordedTransfers());
    Fuzz::Rounds rounds(20000);
    for (; rounds.more() && !testing::Test::HasFailure(); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds.done()));
        QProgressDialog window;
        SyncProgress progress(window, showReport);
        g_window = &window;
        g_progress = &progress;
        g_announced = 0;
        progress.setShowing(true);

        // The console reports from its own thread while the window takes the reports.
        Chance reporter = chance.fork();
        const std::vector<Report> reports = reportsOf(Fuzz::anyInput(chance, corpus), reporter);
        const int stopAt = chance.oneIn(2) ? chance.below(std::max<size_t>(reports.size(), 1)) : int(reports.size());
        std::atomic<bool> done = false;
        std::thread console([&] {
            for (int index = 0; index < int(reports.size()); ++index) {
                if (index == stopAt)
                    progress.setStopCode(0, reporter.oneIn(2) ? ERROR_CANCELLED : reporter.awkwardNumber() | 1);
                const Report& report = reports[size_t(index)];
                progress.reportProgress(0, report.step, report.total, report.noText ? nullptr : report.text.c_str());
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
        EXPECT_EQ(g_announced, announced + (stopAt == int(reports.size()) ? 1 : 0));
        if (stopAt < int(reports.size())) {
            EXPECT_NE(progress.takeReport().text, "after");
        }
        EXPECT_LE(announced, int(reports.size()));
        progress.detach();
        progress.reportProgress(0, 3, 4, u"detached");
        QCoreApplication::processEvents();
        EXPECT_NE(progress.takeReport().text, "detached");
    }
    rounds.report();
    g_window = nullptr;
    g_progress = nullptr;
}

TEST(SyncReportFuzz, ATextLongerThanALineIsCutOffUnread)
{
    constexpr qsizetype kLongestText = 1024;
    QProgressDialog window;
    SyncProgress progress(window, [](QObject*) {});
    progress.setShowing(true);
    // No terminator after the line's worth: reading on would leave the block, as the sanitizer would tell.
    const auto text = std::make_unique<char16_t[]>(size_t(kLongestText));
    std::fill_n(text.get(), kLongestText, u'x');
    progress.reportProgress(0, 1, 2, text.get());
    EXPECT_EQ(progress.takeReport().text, QString(kLongestText, 'x'));
    progress.detach();
}
