#include "genericeditor/TEditorRecord.h"
#include "tests/stress/Heap.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/StressTest.h"
#include "tests/support/InstalledEditors.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Changes parameters at the desk, on a thread of its own, for as long as the result lives.
std::jthread operate(SimulatedDesk& desk, Chance chance)
{
    return std::jthread([&desk, chance](const std::stop_token& stop) mutable {
        // About as fast as a cable would carry the changes.
        for (; !stop.stop_requested(); std::this_thread::sleep_for(2ms)) {
            const Console::Cell cell = anyCell(chance);
            desk.setValue(cell, anyValue(chance, cell));
        }
    });
}

/// Every window family, from the menus and from the library buttons, with every effect editor on a unit.
class LoadTest : public StressTest {
protected:
    LoadTest()
    {
        runEveryEffectAddOn(memory(), m_component);
        // Finding them opens and closes windows.
        EXPECT_FALSE(libraryButtons().isEmpty());
    }

    void openEveryWindow()
    {
        for (const QString& item : windowItems())
            choose(item);
        for (const LibraryButton& opener : libraryButtons())
            click(opener);
    }

    /// The number of open windows, pages included.
    int64_t openEveryWindowOfEveryAddOn()
    {
        openEveryWindow();
        const QList<QUuid> open = openAddOns();
        for (const auto& [addOn, editor] : addOnsWithWindows())
            EXPECT_TRUE(open.contains(addOn)) << "The add-on of " << qPrintable(editor) << " has no window open";
        return open.size();
    }

    /// With the name of one of its editors. The library buttons' entries, and an effect unit's entry of the rack,
    /// name the window of another add-on.
    const std::map<QUuid, QString>& addOnsWithWindows()
    {
        if (m_addOnsWithWindows.empty()) {
            for (const InstalledEditor& editor : installedEditors(m_component)) {
                IGenericEditorPluginInterface* addOn = nullptr;
                services().FindAddOn(editor.addOnId, &addOn);
                const TEditorRecord record(*addOn, editor.index, TEditorRecord::kForOpening);
                m_addOnsWithWindows.try_emplace(record->addOnId, editor.name);
            }
        }
        return m_addOnsWithWindows;
    }

    /// Most windows only hide when they are closed.
    void destroyClosedWindows()
    {
        for (const QMdiSubWindow* frame : workspace().subWindowList())
            frame->widget()->deleteLater();
        settle();
        EXPECT_TRUE(waitUntil([this] { return workspace().subWindowList().isEmpty(); }));
    }

    /// Opens or closes a window, and takes back what would leave the monkey with nothing to do.
    void changeWindows()
    {
        constexpr int kCrowd = 4;
        if (QAction* attach = menuItem("Options/Attach Simulated Desk"); !attach->isChecked())
            attach->trigger();
        if (const QList<QWidget*> shown = editors(); m_chance.below(kCrowd) + 1 < shown.size())
            services().CloseEditorWindow(m_chance.among(shown));
        const QStringList items = windowItems();
        if (const int choice = m_chance.below(int(items.size() + libraryButtons().size())); choice < items.size())
            menuItem(items[choice])->trigger();
        else
            click(libraryButtons()[choice - items.size()]);
    }

    void letMonkeyPlay(int steps)
    {
        constexpr int kStepsBetweenWindows = 25;
        // The desk does not slow down with a busy machine, and leaves each step more to repaint.
        const QDeadlineTimer patience(30s);
        Monkey monkey(window(), m_chance, m_folder.filePath("monkey.vx9t"));
        const std::jthread deskOperator = operate(desk(), m_chance.fork());
        for (int step = 0; step < steps && !patience.hasExpired() && !HasFailure(); ++step) {
            showLife();
            if (m_chance.oneIn(kStepsBetweenWindows))
                monkey.perform([this] { changeWindows(); });
            monkey.step();
        }
        monkey.leave();
    }

private:
    std::map<QUuid, QString> m_addOnsWithWindows;
};

} // namespace

TEST_F(LoadTest, RandomInputWhileTheDeskIsBusyLeavesEveryControlTrue)
{
    repeat(1, [this] {
        letMonkeyPlay(600);
        // The desk may have more to say than has arrived yet.
        memory().MAPI_setOnline(kConsoleReachable);
        // The desk has given the units other effects.
        runEveryEffectAddOn(memory(), m_component);
        openEveryWindow();
        expectCellsInRange();
        expectWindowsShowMemory();
        showOnly({});
        memory().MAPI_setOnline(kOnline);
    });
}

TEST_F(LoadTest, OpeningAndClosingEveryWindowLeavesMemoryFlat)
{
    // Qt's tables of objects are hashed by address, and gain a few hundred bytes a window each round until every bucket
    // has been full. A round that a busy machine slows down holds a few more events in flight: the median decides.
    constexpr int kWarmUpRounds = 6;
    constexpr int kMeasuredRounds = 7;
    constexpr int64_t kLargestUsualGainPerWindow = 1 << 10;
    constexpr int64_t kLargestTotalGain = 512 << 10;
    int64_t windows = 0;

    const auto openAndClose = [&] {
        windows = openEveryWindowOfEveryAddOn();
        closeAllWindows();
        destroyClosedWindows();
        return liveHeapBytes();
    };
    int64_t heap = 0;
    for (int round = 0; round < kWarmUpRounds; ++round)
        heap = openAndClose();

    ASSERT_FALSE(HasFailure());
    std::vector<int64_t> gains;
    gains.reserve(scaled(kMeasuredRounds));
    repeat(kMeasuredRounds, [&] {
        const int64_t before = std::exchange(heap, openAndClose());
        gains.push_back(heap - before);
    });

    const int64_t totalGain = std::reduce(gains.begin(), gains.end());
    std::cout << gains.size() << " rounds of " << windows << " windows added " << totalGain << " bytes to a heap of "
              << heap - totalGain << '\n';
    EXPECT_LE(totalGain, kLargestTotalGain);
    std::ranges::sort(gains);
    EXPECT_LE(gains[gains.size() / 2], windows * kLargestUsualGainPerWindow);
}
