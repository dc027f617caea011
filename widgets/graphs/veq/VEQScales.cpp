/*
 * Works out where the ticks of both scales go and what they say, and paints them around the frame.
 * levelTicks and frequencyTicks return positions relative to kInside, and paintScales adds its top
 * or left edge to place them. A frequency tick without a label is drawn shorter.
 */
#include "widgets/graphs/veq/VEQScales.h"

#include "utilities/Theme.h"

#include <QPainter>

namespace VEQ {
namespace {

constexpr QRect kInside = VEQAxes::kInside;
/// While the whole scale stays within this many dB, its labels carry a decimal.
constexpr double kFineScaleDb = 10;

constexpr int kFontPixels = 10;
constexpr int kLevelTickLength = 3;
constexpr int kMajorTickLength = 4;
constexpr int kMinorTickLength = 2;
// From the foot of their tick.
constexpr QRect kLevelLabel{-27, -5, 20, 10};
constexpr QRect kFrequencyLabel{-10, 6, 20, 10};

QString levelLabel(double dB, int decimals)
{
    const double scale = std::pow(10, decimals);
    const double rounded = std::round(dB * scale) / scale;
    // Compared after rounding, so with no decimals -0.3 reads "0dB" and not "-0".
    if (rounded == 0)
        return QStringLiteral("0dB");
    return (rounded > 0 ? QStringLiteral("+") : QString()) + QString::number(rounded, 'f', decimals);
}

QString frequencyLabel(int hz)
{
    return hz < 1000 ? QString::number(hz) : QString::number(hz / 1000) + u'k';
}

} // namespace

std::vector<Tick> levelTicks(const VEQAxes& axes)
{
    // Both ends must be inside the limit: +6 to -6 gives "+6.0", while +6 to -12 gives "+6".
    const int decimals = axes.topDb < kFineScaleDb && axes.bottomDb > -kFineScaleDb ? 1 : 0;
    std::vector<Tick> ticks;
    for (int step = 0; step <= VEQAxes::kLevelSteps; ++step) {
        const double dB = VEQAxes::BinToLev(step, axes.topDb, axes.bottomDb, VEQAxes::kLevelSteps);
        ticks.push_back({VEQAxes::levelTickPosition(step), levelLabel(dB, decimals)});
    }
    return ticks;
}

std::vector<Tick> frequencyTicks(const VEQAxes& axes)
{
    const int lowest = qRound(axes.lowHz);
    const int highest = qRound(axes.highHz);
    std::vector<Tick> ticks;
    // The step starts at the power of ten nearest to the lowest frequency on a log scale. From 20
    // Hz it is 10, so the ticks run 20, 30 and on to 100, then in hundreds.
    for (int hz = lowest, step = qRound(std::pow(10, qRound(std::log10(lowest)))); hz <= highest; hz += step) {
        // The step grows before the digit is taken. At 100 Hz a step of 10 would give digit 10 and
        // no label; a step of 100 gives 1.
        if (hz >= 10 * step)
            step *= 10;
        const int digit = hz / step;
        const bool labelled = digit == 1 || digit == 2 || digit == 5 || hz == highest;
        ticks.push_back({axes.xOf(hz, kInside.size()), labelled ? frequencyLabel(hz) : QString()});
    }
    return ticks;
}

void paintScales(QPainter& painter, const VEQAxes& axes)
{
    painter.setFont(Theme::font(kFontPixels, QFont::Light));
    painter.setPen(VEQAxes::kColour);
    // QPainter's outline reaches one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(VEQAxes::kFrame.adjusted(0, 0, -1, -1));
    for (const Tick& tick : levelTicks(axes)) {
        const QPoint foot(kInside.left(), kInside.top() + tick.position);
        painter.drawLine(foot - QPoint(kLevelTickLength, 0), foot);
        painter.drawText(kLevelLabel.translated(foot), Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    for (const Tick& tick : frequencyTicks(axes)) {
        const QPoint foot(kInside.left() + tick.position, VEQAxes::kFrame.bottom());
        painter.drawLine(foot, foot + QPoint(0, tick.label.isEmpty() ? kMinorTickLength : kMajorTickLength));
        painter.drawText(kFrequencyLabel.translated(foot), Qt::AlignCenter, tick.label);
    }
}

} // namespace VEQ
