// Starts the editor and prints "painted SHOWN ALL" when its windows are painted: the numbers of widgets that are
// shown and that there are. It runs until it is killed. The argument says which windows it first opens:
//   every-window   every window of the Windows menu
//   meters         all strip windows and all meter pages side by side, online with moving meters. Before "painted"
//                  it prints "window W H" and a line "meter X Y W H" for each shown meter. Then it answers each
//                  line that it reads with the number of paints of those meters so far.
//   detached       the same windows, with the desk detached
#include "addons/common/AddOnIds.h"
#include "benchmarks/RunningEditor.h"
#include "host/DarkStyle.h"
#include "widgets/graphs/TBoundMeter.h"

#include <QAction>
#include <QApplication>
#include <QSocketNotifier>

#include <iostream>
#include <string>

namespace {

constexpr QUuid kMeterPages[] = {AddOnIds::kInputMeterAddOn, AddOnIds::kOutputMeterAddOn, AddOnIds::kInputGRMeterAddOn,
                                 AddOnIds::kOutputGRMeterAddOn};

/// Counts the paint events of the widgets that it is installed on.
class PaintCounter : public QObject {
public:
    int64_t paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

QList<TBoundMeter*> shownMeters(const QWidgetList& editors)
{
    QList<TBoundMeter*> meters;
    for (const QWidget* editor : editors)
        meters << editor->findChildren<TBoundMeter*>();
    meters.removeIf([](const TBoundMeter* meter) { return meter->visibleRegion().isEmpty(); });
    return meters;
}

void openEveryWindow(RunningEditor& editor)
{
    for (QAction* item : editor.windowsMenuItems()) {
        item->trigger();
        editor.settle();
    }
}

QWidgetList openMeteringWindows(RunningEditor& editor)
{
    QWidgetList windows = editor.openSideBySide(RunningEditor::kStripWindows);
    for (const QUuid& page : kMeterPages)
        windows << &editor.open(page);
    return editor.placeSideBySide(windows);
}

void printMeters(QWidget& window, const QList<TBoundMeter*>& meters)
{
    std::cout << "window " << window.width() << ' ' << window.height() << '\n';
    for (const TBoundMeter* meter : meters) {
        const QRect place(meter->mapTo(&window, QPoint()), meter->size());
        std::cout << "meter " << place.x() << ' ' << place.y() << ' ' << place.width() << ' ' << place.height() << '\n';
    }
}

void answerWithPaints(const PaintCounter& counter)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [&counter] {
        std::string line;
        if (!std::getline(std::cin, line))
            QCoreApplication::quit();
        std::cout << counter.paints << std::endl;
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    DarkStyle::install();
    RunningEditor editor;
    const std::string mode = argc > 1 ? argv[1] : "";
    PaintCounter counter;
    if (mode == "every-window") {
        openEveryWindow(editor);
    } else if (mode == "meters" || mode == "detached") {
        const QWidgetList windows = openMeteringWindows(editor);
        editor.waitUntilOnline();
        if (mode == "detached") {
            editor.choose("Attach Simulated &Desk");
            while (isOnline(editor.memory()))
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            editor.settle();
        } else {
            const QList<TBoundMeter*> meters = shownMeters(windows);
            printMeters(editor.window(), meters);
            for (TBoundMeter* meter : meters)
                meter->installEventFilter(&counter);
            answerWithPaints(counter);
        }
    }
    const QWidgetList all = editor.window().findChildren<QWidget*>();
    std::cout << "painted " << std::ranges::count_if(all, &QWidget::isVisible) << ' ' << all.size() << std::endl;
    return QApplication::exec();
}
