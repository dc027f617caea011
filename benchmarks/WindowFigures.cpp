// How fast the windows of the running program answer. Each time ends when the paint has been flushed.
#include "addons/common/AddOnIds.h"
#include "benchmarks/Figure.h"
#include "benchmarks/PaintWatcher.h"
#include "benchmarks/PlainWidgets.h"
#include "benchmarks/Program.h"
#include "benchmarks/RunningEditor.h"
#include "console/PelmarIMemAPI.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <random>
#include <thread>

namespace {

using Address = IMemAPI::TSingleBaseAddress;
using Values = std::vector<std::pair<Address, int>>;

// The levels, clip lamps and gain reductions of the four meter pages.
constexpr qsizetype kAllMeterPages = 128 + 77 + 56 + 36;

Address resolve(IMemAPI& memory, const QString& name)
{
    AddressList list;
    memory.MAPI_resolveNamedAddress(&list, name);
    return list.at(0);
}

template <typename Widget>
QList<Widget*> shownIn(const QWidgetList& editors)
{
    QList<Widget*> widgets;
    for (const QWidget* editor : editors)
        widgets << editor->findChildren<Widget*>();
    // A widget that is hidden, clipped away or wholly covered by opaque ones has an empty visible
    // region and is dropped. The editors themselves are never in the list, only what is inside
    // them.
    widgets.removeIf([](const Widget* widget) { return widget->visibleRegion().isEmpty(); });
    return widgets;
}

/// Guards against a figure that is good only because the work is not done.
void expectPainted(qsizetype least, const std::function<void()>& work)
{
    QSet<QWidget*> painted;
    // Filters the events of the whole application until the function returns, which is why callers
    // check once before they time anything.
    const PaintWatcher watcher([&](QWidget& widget) { painted << &widget; });
    work();
    if (painted.size() < least)
        qFatal("Only %lld of %lld widgets were painted", painted.size(), least);
}

/// By covering and uncovering them, since update() would leave out the opaque children.
double fullRepaintMs(const QWidgetList& editors)
{
    std::vector<std::unique_ptr<QWidget>> covers;
    for (QWidget* editor : editors) {
        // The cover is opaque and the editor's newest child, so it lies on top; its null pixmap
        // draws nothing.
        covers.push_back(std::make_unique<PlainWidget>(editor, editor->rect(), QPixmap()));
        covers.back()->show();
    }
    // Paints the covers outside the measured time. Deleting them then exposes the whole of each
    // editor, and that repaint is what gets timed.
    QCoreApplication::processEvents();
    return millisecondsOf([&] {
        covers.clear();
        QCoreApplication::processEvents();
    });
}

/// A value for every cell, which differs from its neighbour's and from the one for the other `turn`, 0 or 1.
Values everyCell(IMemAPI& memory, int turn)
{
    Values values;
    for (const Console::Element& element : Console::catalogue().elements()) {
        for (int position = 0; position < element.cellCount(); ++position) {
            const Console::Cell cell = element.cellAt(position);
            const Address address{short(cell.element), short(cell.channel), short(cell.parameter)};
            const int lowest = minimumValue(memory, address);
            // In 64 bits, since a cell that spans the whole range of a 32-bit int has 2^32 values,
            // more than an int can count.
            const int64_t count = int64_t(maximumValue(memory, address)) - lowest + 1;
            // For channel 2 and parameter 3 in a range of 128 from 0, 185 % 128 gives 57. Turn 1
            // adds 64, and 249 % 128 gives 121, half a range away.
            const int64_t step = (cell.channel + cell.parameter) * 37 + turn * count / 2;
            // A cell with the lowest value of a word is taken as part of a name and gets the
            // channel number as text: channel 5 gives "5", and "105" for turn 1.
            const bool isName = lowest == Console::Types::kWord.minimum;
            values.emplace_back(address, isName ? Console::nameWord(std::to_string(cell.channel + turn * 100))
                                                : int(lowest + step % count));
        }
    }
    return values;
}

void writeAtOnce(IMemAPI& memory, const Values& values)
{
    // The worker announces changes under this same lock, so it cannot start on them before the
    // last value is written.
    const TMemoryLock lock(memory);
    for (const auto& [address, value] : values)
        writeValue(memory, address, value);
}

void openWindow(benchmark::State& state)
{
    RunningEditor editor;
    QWidget& first = editor.open(RunningEditor::kFirstInputs);
    // Taken while the window is on show, as the default leaves out children that are not visible.
    const WidgetTree tree(first);
    // As large as the program's window, so that each widget can cut a piece of its own size from
    // it without scaling.
    const QPixmap picture = plainPicture(editor.window().size());
    const QSize frameSize = first.parentWidget()->size();
    const qsizetype controls = shownIn<QWidget>({&first}).size();
    // Closing would only hide the window, and the next open() would then have less to build.
    editor.destroy(first);

    QMdiArea workspace;
    workspace.showMaximized();
    QWidget* opened = nullptr;
    QMdiSubWindow* plain = nullptr;
    const auto openReal = [&] { opened = &editor.open(RunningEditor::kFirstInputs); };
    const auto openPlain = [&] {
        plain = workspace.addSubWindow(tree.build(nullptr, picture));
        plain->resize(frameSize);
        plain->show();
        QCoreApplication::processEvents();
    };
    const auto closeBoth = [&] {
        delete plain;
        editor.destroy(*opened);
    };
    editor.settle();
    // An untimed run, since the watcher's filter would add to the measured time.
    expectPainted(controls, openReal);
    closeBoth();

    Figure figure(state, "ms", 3);
    for (auto _ : state) {
        figure.add(millisecondsOf(openReal), millisecondsOf(openPlain));
        closeBoth();
    }
}
BENCHMARK(openWindow)->Name("open CH 1-24")->Iterations(21);

QList<QMdiSubWindow*> framesIn(QWidget& window)
{
    QList<QMdiSubWindow*> frames;
    for (const QMdiArea* workspace : window.findChildren<QMdiArea*>())
        frames << workspace->subWindowList();
    return frames;
}

/// Every item of the Windows menu, triggered one after the other, and then the paint of all that shows.
void openEveryWindow(benchmark::State& state)
{
    RunningEditor editor;
    const QList<QAction*> items = editor.windowsMenuItems();
    const auto openAll = [&] {
        for (QAction* item : items)
            item->trigger();
        editor.settle();
    };
    const auto closeAll = [&] {
        for (QMdiSubWindow* frame : framesIn(editor.window()))
            frame->widget()->deleteLater();
        editor.settle();
    };
    openAll();
    QMdiArea workspace;
    workspace.resize(editor.window().findChild<QMdiArea*>()->size());
    workspace.show();
    struct PlainWindow {
        WidgetTree tree;
        QRect place;
        QString title;
    };
    std::vector<PlainWindow> windows;
    // All also records hidden widgets, since the real windows build those too. Place and title are
    // copied because the editors are closed before the plain windows are built.
    for (const QMdiSubWindow* frame : framesIn(editor.window()))
        windows.push_back({WidgetTree(*frame->widget(), WidgetTree::All), frame->geometry(), frame->windowTitle()});
    const QPixmap picture = plainPicture(editor.window().size());
    // The frames carry the same titles, which each frame measures and elides as it is placed and shown.
    const auto openPlain = [&] {
        for (const auto& [tree, place, title] : windows) {
            QMdiSubWindow* frame = workspace.addSubWindow(tree.build(nullptr, picture));
            frame->setWindowTitle(title);
            frame->setGeometry(place);
            frame->show();
        }
        QCoreApplication::processEvents();
    };
    const auto closePlain = [&] {
        qDeleteAll(workspace.subWindowList());
        QCoreApplication::processEvents();
    };
    closeAll();

    Figure figure(state, "ms", 3);
    for (auto _ : state) {
        figure.add(millisecondsOf(openAll), millisecondsOf(openPlain));
        closeAll();
        closePlain();
    }
}
BENCHMARK(openEveryWindow)->Name("open every window")->Iterations(9);

/// Every meter gets a reading that differs from its last one.
void feedAll(const QList<TBoundMeter*>& meters, bool loud)
{
    const int level = MeterScales::codeOfDb(loud ? 0 : -30);
    // Seven bits to a byte, the high part first: 300 becomes 2 and 44, since 2 * 128 + 44 = 300.
    const uint8_t high = level >> 7;
    const uint8_t low = level & 0x7F;
    const std::array reading{high, low, high, low};
    for (TBoundMeter* meter : meters)
        meter->process(reading.data(), kValueChanged, 0);
    QCoreApplication::processEvents();
}

/// Frames of these meters, each beside one of plain widgets in the same places.
void measureMeterFrames(benchmark::State& state, RunningEditor& editor, const QList<TBoundMeter*>& meters)
{
    QWidget plainWindow;
    plainWindow.resize(editor.window().size());
    const QPixmap picture = plainPicture(plainWindow.size());
    QWidgetList plain;
    // mapTo() gives each place in coordinates of the program's window, whose size the plain window
    // shares, so the gaps between the meters match too.
    for (const QWidget* meter : meters)
        plain << new PlainWidget(&plainWindow, {meter->mapTo(&editor.window(), QPoint()), meter->size()}, picture);
    plainWindow.show();
    editor.settle();

    bool loud = false;
    // Turns the level over at each call, so no frame repeats the reading before it.
    const auto frame = [&] { feedAll(meters, loud = !loud); };
    const auto plainFrame = [&] {
        for (QWidget* widget : plain)
            widget->update();
        QCoreApplication::processEvents();
    };
    // What the meters showed before is not known here; after this frame the next one is sure to
    // bring a different reading.
    frame();
    expectPainted(meters.size(), frame);

    Figure figure(state, "ms", 2);
    for (auto _ : state)
        figure.add(millisecondsOf(frame), millisecondsOf(plainFrame));
}

/// One fed reading ends the console's own.
void stopOwnReadings(RunningEditor& editor)
{
    dynamic_cast<PelmarIMemAPI&>(editor.memory()).feedMeter({}, 0, 0);
    editor.waitUntilOnline();
}

void meterFrame(benchmark::State& state)
{
    RunningEditor editor;
    const QList meters = shownIn<TBoundMeter>(editor.openSideBySide(RunningEditor::kInputWindows));
    IMemAPI& memory = editor.memory();
    // A lamp moves only while its gate or compressor is on and the editor online.
    for (const char* name : {"00kInputGate/kGateOn", "00kInputComp/kCompOn"}) {
        // Goes up the channels until the memory refuses a write, which is how it finds the end.
        for (Address on = resolve(memory, name); writeValue(memory, on, 1) == S_OK;)
            ++on.channel;
    }
    // Must come before the frames are measured, or the console's readings would mix with the fed
    // ones. Its wait also settles the writes above.
    stopOwnReadings(editor);
    measureMeterFrames(state, editor, meters);
}
BENCHMARK(meterFrame)->Name("one meter frame")->Iterations(500);

/// With all four pages loaded in the meter window, a frame of all their meters paints those of the shown tab only.
void expectShownPageOnly(RunningEditor& editor)
{
    constexpr const char* kItems[] = {"INPUT METER", "OUTPUT METER", "INPUT GR", "OUTPUT GR"};
    constexpr int kShownTab = 1;
    QWidget* meters = nullptr;
    for (const char* item : kItems)
        meters = &editor.open(item);
    // Brings an earlier tab back to the front, so that the page under test is not just the one
    // opened last.
    editor.open(kItems[kShownTab]);
    const QList all = meters->findChildren<TBoundMeter*>();
    const QList shown = meters->findChild<QWidget*>(QString("page%1").arg(kShownTab))->findChildren<TBoundMeter*>();
    if (all.size() != kAllMeterPages || meters->findChild<CTKTabWidget*>()->tabId() != kShownTab)
        qFatal("The meter window holds %lld meters on tab %d", all.size(), meters->findChild<CTKTabWidget*>()->tabId());
    qsizetype elsewhere = 0;
    const PaintWatcher watcher(
        [&](QWidget& widget) { elsewhere += !shown.contains(&widget) && all.contains(&widget); });
    expectPainted(shown.size(), [&] { feedAll(all, true); });
    if (elsewhere)
        qFatal("%lld meters of hidden pages were painted", elsewhere);
}

void meterPagesFrame(benchmark::State& state)
{
    constexpr QUuid kPages[] = {AddOnIds::kInputMeterAddOn, AddOnIds::kOutputMeterAddOn, AddOnIds::kInputGRMeterAddOn,
                                AddOnIds::kOutputGRMeterAddOn};
    RunningEditor editor;
    stopOwnReadings(editor);
    expectShownPageOnly(editor);
    const QList meters = shownIn<TBoundMeter>(editor.openSideBySide(kPages));
    // shownIn() drops covered meters, so the full count, 128 + 77 + 56 + 36 = 297, also shows that
    // no meter is hidden behind another page.
    if (meters.size() != kAllMeterPages)
        qFatal("The pages show %lld meters", meters.size());
    measureMeterFrames(state, editor, meters);
}
BENCHMARK(meterPagesFrame)->Name("one frame of all meter pages")->Iterations(200);

void switchChannel(benchmark::State& state)
{
    // Long steps through all channels, so that the kind of channel changes more often than not.
    constexpr int kStep = 37;
    constexpr const char* kWindows[] = {RunningEditor::kSelectedChannel};

    RunningEditor editor;
    IMemAPI& memory = editor.memory();
    // Gives the channels different values, without which a switch could leave many controls as
    // they are, with nothing to paint.
    writeAtOnce(memory, everyCell(memory, 0));
    const QWidgetList window = editor.openSideBySide(kWindows);
    const Address selection = resolve(memory, "00kBackupKeySelect/kKeySelectSelCh");
    const auto select = [&] {
        // Channel 10 is followed by 47, and the remainder wraps around past the last channel.
        writeValue(memory, selection, (readValue(memory, selection) + kStep) % Console::kOverallChannels);
        editor.settle();
    };
    // A quarter will do, because a control whose value is the same for both channels need not
    // paint: of 200 shown, 50.
    expectPainted(shownIn<QWidget>(window).size() / 4, select);

    Figure figure(state, "ms", 4);
    for (auto _ : state) {
        // Kept in a variable because C++ leaves open which argument is evaluated first, and the
        // full repaint must be that of the newly selected channel.
        const double switchMs = millisecondsOf(select);
        figure.add(switchMs, fullRepaintMs(window));
    }
}
BENCHMARK(switchChannel)->Name("switch the selected channel")->Iterations(Console::kOverallChannels);

void changeEveryCell(benchmark::State& state)
{
    RunningEditor editor;
    const QWidgetList windows = editor.openSideBySide(RunningEditor::kStripWindows);
    const std::array values{everyCell(editor.memory(), 0), everyCell(editor.memory(), 1)};
    int turn = 0;
    const auto change = [&] {
        // Flips between 1 and 0, so each pass writes the set that was not written last.
        writeAtOnce(editor.memory(), values[turn ^= 1]);
        editor.settle();
    };
    // Puts the memory into a known state, set 1, before the check that set 0 repaints at least
    // half of the widgets.
    change();
    expectPainted(shownIn<QWidget>(windows).size() / 2, change);

    Figure figure(state, "ms", 10);
    for (auto _ : state) {
        const double changeMs = millisecondsOf(change);
        figure.add(changeMs, fullRepaintMs(windows));
    }
}
BENCHMARK(changeEveryCell)->Name("change every cell")->Iterations(21);

void changeFromDesk(benchmark::State& state)
{
    constexpr int kLongestPauseUs = 10'000;
    constexpr int kLowLevel = 300;
    constexpr int kHighLevel = 800;

    RunningEditor editor;
    const QList faders = shownIn<CFader>(editor.openSideBySide(RunningEditor::kStripWindows));
    editor.waitUntilOnline();
    Program floor("bench_floor", {"posted"});

    // With its default seed it yields the same sequence of numbers in every run.
    std::minstd_rand random;
    Figure figure(state, "ms", 3, 0.99);
    for (auto _ : state) {
        CFader& fader = *faders[qsizetype(random() % faders.size())];
        const Address cell = fader.address();
        // A level of 300 goes to 800 and any other to 300, so the fader always has to move.
        const int level = readValue(editor.memory(), cell) == kLowLevel ? kHighLevel : kLowLevel;
        bool painted = false;
        // A repaint that still shows the old value does not count, so it cannot end the wait
        // early.
        const PaintWatcher watcher([&, before = fader.value()](QWidget&) { painted = fader.value() != before; },
                                   &fader);

        // From another thread and at any moment, so that some changes fall into a frame of the meters.
        const auto pause = std::chrono::microseconds(random() % kLongestPauseUs);
        Clock::time_point moved;
        std::jthread hand([&] {
            std::this_thread::sleep_for(pause);
            // Taken after the pause, which is therefore no part of the measured time.
            moved = Clock::now();
            // The desk takes the parameter before the channel, the other way round from Address.
            editor.desk().setValue({cell.element, cell.parameter, cell.channel}, level);
        });
        // The watcher sets the mark before the fader draws, but the loop looks at it only once
        // processEvents() has returned, with the paint done.
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The other thread writes the start time, and only after the join may this one read it.
        hand.join();
        const double changeMs = millisecondsSince(moved);
        figure.add(changeMs, floor.ask(QByteArray::number(qint64(pause.count()))).toDouble());
    }
}
BENCHMARK(changeFromDesk)->Name("change from the desk, p99")->Iterations(1000);

} // namespace
