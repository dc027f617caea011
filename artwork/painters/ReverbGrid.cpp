#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "widgets/models/reverb/ReverbBox.h"
#include "widgets/models/reverb/ReverbKnobTable.h"

namespace Artwork {
namespace {

using namespace ReverbBox;

constexpr int kFontSize = 9;
constexpr QSize kLabelSize(34, 9);
constexpr int kLabelGap = 5;
constexpr int kStepDb = 20;
constexpr int kMostTimeSteps = 6;

/// A line that is drawn over the floor or a wall.
QColor gridColour()
{
    return blend(Theme::kWell, Theme::kLine, 0.7F);
}

void drawPath(QPainter& painter, const QColor& colour, const QPolygon& points)
{
    painter.setPen(colour);
    painter.drawPolyline(points);
}

/// The label ends or is centred at `anchor`.
void drawLabel(QPainter& painter, QPoint anchor, Qt::AlignmentFlag alignment, const QString& text)
{
    QRect room({}, kLabelSize);
    room.moveCenter(anchor);
    if (alignment == Qt::AlignRight)
        room.moveRight(anchor.x());
    drawCaption(painter, room, text, {kFontSize, Theme::kDim, false, alignment});
}

/// The floor, the left wall and the back wall.
void drawFaces(QPainter& painter)
{
    const auto face = [&](float light, const QPolygon& corners) {
        painter.setPen(Theme::kLine);
        painter.setBrush(blend(Theme::kWell, Theme::kPanel, light));
        painter.drawPolygon(corners);
    };
    const QPoint corner = pointAt(0, kDepth);
    face(0.75F, {corner, pointAt(kLength, kDepth), pointAt(kLength, 0), kOrigin});
    face(0.5F, {corner, pointAt(0, kDepth, kHeight), pointAt(0, 0, kHeight), kOrigin});
    face(0.3F, {corner, pointAt(0, kDepth, kHeight), pointAt(kLength, kDepth, kHeight), pointAt(kLength, kDepth)});
}

void drawLevels(QPainter& painter)
{
    for (int dB = 0; dB <= int(kHeightDb); dB += kStepDb) {
        const int height = kHeight - dB * kHeight / int(kHeightDb);
        drawPath(painter, gridColour(),
                 {pointAt(0, 0, height), pointAt(0, kDepth, height), pointAt(kLength, kDepth, height)});
        drawLabel(painter, pointAt(-kLabelGap, 0, height), Qt::AlignRight, dB == 0 ? "0dB" : QString::number(-dB));
    }
}

void drawFrequencies(QPainter& painter)
{
    for (const float hz : Reverb::kBandFrequencies) {
        const int depth = depthOf(hz);
        const QString text = hz < 1000 ? QString("%1Hz").arg(hz) : QString("%1kHz").arg(hz / 1000);
        drawPath(painter, gridColour(), {pointAt(0, depth, kHeight), pointAt(0, depth), pointAt(kLength, depth)});
        drawLabel(painter, pointAt(-kLabelGap, depth, kHeight + kLabelGap), Qt::AlignRight, text);
    }
}

/// The smallest round number of ms that divides the axis into few enough steps.
int timeStep(int length)
{
    for (int decade = 1;; decade *= 10) {
        for (const int digit : {1, 2, 5}) {
            if (digit * decade * kMostTimeSteps >= length)
                return digit * decade;
        }
    }
}

void drawTimes(QPainter& painter, int length)
{
    for (int ms = 0; ms <= length; ms += timeStep(length)) {
        const int time = Reverb::linearToPosition(float(ms), 0, float(length), 0, kLength);
        const QString text = ms == 0 ? "0" : length < 1000 ? QString("%1ms").arg(ms) : QString("%1s").arg(ms / 1000.0);
        drawPath(painter, gridColour(), {pointAt(time, 0), pointAt(time, kDepth), pointAt(time, kDepth, kHeight)});
        drawLabel(painter, pointAt(time, 0, -2 * kLabelGap), Qt::AlignHCenter, text);
    }
}

/// Each runs behind its knob's value, in line with the tip.
void drawTracks(QPainter& painter)
{
    for (const Reverb::KnobInfo& knob : Reverb::kKnobs) {
        // This one rides on the edge of the floor.
        if (knob.number == Reverb::kLowFreq)
            continue;
        const int tip = knob.number == Reverb::kLowPass ? kOrigin.x() - knob.trackStart.x() : Reverb::kKnobTip;
        const QPoint offset(tip, knob.label.center().y());
        drawPath(painter, Theme::kRaised, {knob.trackStart + offset, knob.trackEnd + offset});
    }
}

QImage paintReverbGrid(const Row& row)
{
    return paintCells(row, kZoomLengths.size(), [](QPainter& painter, const QRect& cell, int zoom) {
        fillRounded(painter, cell, Theme::kWell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawFaces(painter);
        drawLevels(painter);
        drawFrequencies(painter);
        drawTimes(painter, int(kZoomLengths[zoom]));
        drawTracks(painter);
    });
}

const Painter kReverbGrid("reverbGrid", paintReverbGrid);

} // namespace
} // namespace Artwork
