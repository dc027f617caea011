// One frame of a window full of moving meters, beside the least that Qt needs to redraw as many rectangles.

#include "widgets/graphs/CMeter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMeterCount = 150;
constexpr int kMetersPerRow = 50;
constexpr QSize kMeterSize(11, 121);
constexpr QSize kPitch(20, 140);

// Each bar swings between two levels under a held peak.
constexpr int kLowDb = -24;
constexpr int kHighDb = -16;
constexpr QRect kSwing(0, 48, 11, 24);

class PlainWidget : public QWidget {
public:
    explicit PlainWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(kMeterSize);
    }

    void advance(bool) { update(kSwing); }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::green); }
};

class Meter : public CMeter {
public:
    explicit Meter(QWidget* parent) : CMeter(parent)
    {
        QPixmap image(kMeterSize);
        image.fill(Qt::green);
        setMeterImage(image);
        image.fill(Qt::black);
        setMeterBgndImage(image);
    }

    void advance(bool high)
    {
        const int level = MeterScales::codeOfDb(high ? kHighDb : kLowDb);
        const int peak = MeterScales::kFullScaleCode;
        const uint8_t reading[] = {uint8_t(level >> 7), uint8_t(level & 127), peak >> 7, peak & 127};
        process(reading, kValueChanged, 0);
    }
};

template <typename Widget>
void frame(benchmark::State& state)
{
    QWidget window;
    std::vector<Widget*> widgets;
    for (int i = 0; i < kMeterCount; ++i) {
        widgets.push_back(new Widget(&window));
        widgets.back()->move(i % kMetersPerRow * kPitch.width(), i / kMetersPerRow * kPitch.height());
    }
    window.resize(window.childrenRect().size());
    window.show();
    QCoreApplication::processEvents();

    bool high = false;
    for (auto _ : state) {
        high = !high;
        for (Widget* widget : widgets)
            widget->advance(high);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(frame<PlainWidget>)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame<Meter>)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
