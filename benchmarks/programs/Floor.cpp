// The least that Qt needs for the editor's work. It prints "painted SHOWN ALL", as the editor does, when it is
// painted, and runs until it is killed. The arguments say what it shows:
//   widgets N          a main window with a workspace and N plain widgets that draw a pixmap, in a grid
//   meters FILE RATE   the window and meter bars that FILE gives in the editor's lines "window W H" and
//                      "meter X Y W H", with RATE bars moved in each second, each repainting the span that changed.
//                      It answers each line that it reads with the number of paints of the bars so far.
//   posted             a widget that shows a number. For each line PAUSE that it reads, another thread waits PAUSE
//                      microseconds and posts a new number to it; it answers with the milliseconds from posting to
//                      the paint that shows the number.
#include "benchmarks/PaintWatcher.h"
#include "benchmarks/PlainWidgets.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <thread>

namespace {

/// As often as the console hands out meter readings.
constexpr int kTickMs = 50;
constexpr double kTicksPerSecond = 1000.0 / kTickMs;
constexpr double kSwingsPerSecond = 0.7;
/// Neighbours stand at different levels.
constexpr double kBarsPerSwing = 7;

/// A bar whose lit part grows from its foot; it repaints only the span between its old and its new level.
class MeterBar : public QWidget {
public:
    MeterBar(QWidget* parent, const QRect& place, const QPixmap& lit, const QPixmap& unlit)
        : QWidget(parent), m_lit(lit), m_unlit(unlit)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(place);
    }

    /// A fraction of the bar's height. Returns whether a pixel changes.
    bool setLevel(double level)
    {
        const int litRows = int(level * height());
        if (litRows == m_litRows)
            return false;
        update(0, height() - std::max(litRows, m_litRows), width(), std::abs(litRows - m_litRows));
        m_litRows = litRows;
        return true;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect unlit = event->rect() & QRect(0, 0, width(), height() - m_litRows);
        const QRect lit = event->rect() & QRect(0, height() - m_litRows, width(), m_litRows);
        painter.drawPixmap(unlit, m_unlit, unlit);
        painter.drawPixmap(lit, m_lit, lit);
    }

private:
    const QPixmap m_lit;
    const QPixmap m_unlit;
    int m_litRows = 0;
};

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

/// Shows the last number that it was given, and reports when it has painted a new one.
class NumberWidget : public QWidget {
public:
    explicit NumberWidget(std::function<void()> painted) : m_painted(std::move(painted)) {}

    void setNumber(int number)
    {
        m_number = number;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(rect(), Qt::AlignCenter, QString::number(m_number));
        if (std::exchange(m_shown, m_number) != m_number)
            m_painted();
    }

private:
    const std::function<void()> m_painted;
    int m_number = 0;
    int m_shown = 0;
};

void waitUntilPainted(const QWidgetList& widgets)
{
    QSet<QWidget*> painted;
    const PaintWatcher watcher([&](QWidget& widget) { painted << &widget; });
    while (std::ranges::any_of(widgets, [&](QWidget* widget) { return !painted.contains(widget); }))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void printPainted()
{
    const QWidgetList all = QApplication::allWidgets();
    std::cout << "painted " << std::ranges::count_if(all, &QWidget::isVisible) << ' ' << all.size() << std::endl;
}

/// The largest square cells of which `count` fill no more than `area`.
int cellSide(QSize area, int count)
{
    int side = std::max(1, int(std::sqrt(double(area.width()) * area.height() / std::max(count, 1))));
    while (side > 1 && (area.width() / side) * (area.height() / side) < count)
        --side;
    return side;
}

int showWidgets(int count)
{
    QMainWindow window;
    auto* workspace = new QMdiArea;
    window.setCentralWidget(workspace);
    auto* grid = new QWidget;
    QMdiSubWindow* frame = workspace->addSubWindow(grid);
    frame->showMaximized();
    window.showMaximized();
    QApplication::processEvents();

    const QSize area = grid->size();
    const int side = cellSide(area, count);
    const int columns = std::max(1, area.width() / side);
    const QPixmap picture = plainPicture(area);
    QWidgetList widgets;
    for (int index = 0; index < count; ++index) {
        widgets << new PlainWidget(grid, {index % columns * side, index / columns * side, side, side}, picture);
        widgets.back()->show();
    }
    waitUntilPainted(widgets);
    printPainted();
    return QApplication::exec();
}

std::vector<QRect> readPlaces(const QString& path, QSize& window)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(path));
    std::vector<QRect> places;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArrayList words = line.split(' ');
        if (words.first() == "window")
            window = {words.value(1).toInt(), words.value(2).toInt()};
        else if (words.first() == "meter")
            places.emplace_back(words.value(1).toInt(), words.value(2).toInt(), words.value(3).toInt(),
                                words.value(4).toInt());
    }
    return places;
}

int showMeters(const QString& path, double movesPerSecond)
{
    QSize size;
    const std::vector<QRect> places = readPlaces(path, size);
    QWidget window;
    window.resize(size);
    window.setAutoFillBackground(true);
    QPixmap lit(size);
    lit.fill(Qt::green);
    QPixmap unlit(size);
    unlit.fill(Qt::black);
    PaintCounter counter;
    QList<MeterBar*> bars;
    for (const QRect& place : places) {
        bars << new MeterBar(&window, place, lit, unlit);
        bars.back()->installEventFilter(&counter);
    }
    window.show();
    waitUntilPainted({bars.begin(), bars.end()});

    // Round the bars, as many in each tick as the editor's meters move; a bar that would not change is passed over.
    qsizetype next = 0;
    double owed = 0;
    int64_t ticks = 0;
    QTimer tick;
    tick.callOnTimeout([&] {
        const double seconds = double(++ticks) / kTicksPerSecond;
        owed += movesPerSecond / kTicksPerSecond;
        for (qsizetype tried = 0; owed >= 1 && tried < bars.size(); ++tried, ++next) {
            const qsizetype index = next % bars.size();
            const double phase = 2 * std::numbers::pi * (kSwingsPerSecond * seconds + double(index) / kBarsPerSwing);
            owed -= bars[index]->setLevel((1 + std::sin(phase)) / 2);
        }
        owed = std::min(owed, 1.0);
    });
    tick.start(kTickMs);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&counter] {
        std::string line;
        if (!std::getline(std::cin, line))
            QCoreApplication::quit();
        std::cout << counter.paints << std::endl;
    });
    printPainted();
    return QApplication::exec();
}

int showPosted()
{
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::time_point> posted;
    NumberWidget widget([&] {
        std::cout << std::chrono::duration<double, std::milli>(Clock::now() - posted.load()).count() << std::endl;
    });
    widget.show();
    waitUntilPainted({&widget});
    int number = 0;
    std::jthread hand;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line))
            QCoreApplication::quit();
        hand = std::jthread([&, pause = std::chrono::microseconds(std::atoi(line.c_str())), next = ++number] {
            std::this_thread::sleep_for(pause);
            posted = Clock::now();
            QMetaObject::invokeMethod(
                &widget, [&widget, next] { widget.setNumber(next); }, Qt::QueuedConnection);
        });
    });
    printPainted();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == "widgets")
        return showWidgets(arguments.value(2).toInt());
    if (arguments.value(1) == "meters")
        return showMeters(arguments.value(2), arguments.value(3).toDouble());
    if (arguments.value(1) == "posted")
        return showPosted();
    std::cerr << "usage: bench_floor widgets N | meters FILE RATE | posted\n";
    return EXIT_FAILURE;
}
