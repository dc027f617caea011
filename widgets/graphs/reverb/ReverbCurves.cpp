#include "widgets/graphs/reverb/ReverbCurves.h"

#include "widgets/models/reverb/RevShape.h"
#include "widgets/models/reverb/ReverbBox.h"
#include "widgets/models/reverb/ReverbColours.h"
#include "widgets/models/reverb/ReverbKnobTable.h"

#include <QPainter>

using namespace Reverb;
using namespace ReverbBox;

namespace {

/// From the centre of a marker's square to its sides.
constexpr int kSquareRadius = 2;

int heightOf(float dB)
{
    return int(std::ceil(kHeight * (std::clamp(dB, -kHeightDb, 0.0f) + double(kHeightDb)) / kHeightDb));
}

QPoint nearestPoint(const QPolygon& curve, int index)
{
    return curve[std::clamp(index, 0, int(curve.size()) - 1)];
}

void drawPath(QPainter& painter, std::initializer_list<QPoint> points)
{
    painter.drawPolyline(points.begin(), int(points.size()));
}

void drawSquare(QPainter& painter, QPoint centre)
{
    painter.drawRect(centre.x() - kSquareRadius, centre.y() - kSquareRadius, 2 * kSquareRadius, 2 * kSquareRadius);
}

/// A square at `target`, with a vertical line to its near side from height `fromY`.
void drawPin(QPainter& painter, int fromY, QPoint target)
{
    const int side = target.y() + (fromY < target.y() ? -kSquareRadius : kSquareRadius);
    painter.drawLine(target.x(), fromY, target.x(), side);
    drawSquare(painter, target);
}

/// The upright plane through the box at the time of the knob's tip.
void markCrossSection(QPainter& painter, QPoint tip)
{
    const int time = tip.x() - kOrigin.x();
    drawPath(painter, {tip, pointAt(time, 0), pointAt(time, kDepth), pointAt(time, kDepth, kHeight),
                       pointAt(time, 0, kHeight), tip});
}

/// Down to the back of the floor, and along it to the front, where the low frequencies are.
void markLowRatio(QPainter& painter, QPoint tip)
{
    const int time = tip.x() - pointAt(0, kDepth).x();
    drawPath(painter, {tip, pointAt(time, kDepth), pointAt(time, 0)});
    drawSquare(painter, pointAt(time, 0));
}

} // namespace

void ReverbCurves::updateData()
{
    if (m_stale & kSlices) {
        for (int band = 0; band < kBandCount; ++band)
            UpdateEnvelopePoints(band);
    }
    if (m_stale & kReverbTimeCurve)
        UpdateReverbTimePoints();
    if (m_stale & kFilterCurve)
        UpdateFilterPoints();
    m_stale = kNone;
}

void ReverbCurves::UpdateEnvelopePoints(int band)
{
    std::array<float, kLength> levels;
    m_shape.envelopeCurve(levels.data(), band);
    const int depth = depthOf(kBandFrequencies[band]);
    QPolygon& slice = m_slices[band];
    slice.clear();
    slice << pointAt(0, depth);
    for (int time = 0; time < kLength; ++time)
        slice << pointAt(time, depth, heightOf(levels[time]));
    slice << pointAt(kLength, depth);
}

void ReverbCurves::UpdateReverbTimePoints()
{
    std::array<float, kDepth> times;
    m_shape.reverbTimeCurve(times.data(), kDepth);
    m_reverbTimePoints.clear();
    for (int depth = 0; depth < kDepth; ++depth)
        m_reverbTimePoints << pointAt(std::min(int(times[depth] * kLength / m_shape.timeLength()), kLength), depth);
}

void ReverbCurves::UpdateFilterPoints()
{
    std::array<float, kDepth> levels;
    m_shape.filterCurve(levels.data(), kDepth);
    m_filterPoints.clear();
    for (int depth = 0; depth < kDepth; ++depth)
        m_filterPoints << pointAt(0, depth, heightOf(levels[depth]));
}

/// All fills come first, from the back, so that a slice's outline shows through those in front of it.
void ReverbCurves::paint(QPainter& painter)
{
    updateData();
    for (int band = kBandCount - 1; band >= 0; --band)
        UpdateEnvelopePolyOffscreen(painter, band);
    painter.setBrush(Qt::NoBrush);
    for (int band = kBandCount - 1; band >= 0; --band)
        UpdateEnvelopeLineOffscreen(painter, band);
    painter.setPen(kCurveColour);
    painter.drawPolyline(m_reverbTimePoints);
    painter.drawPolyline(m_filterPoints);
}

void ReverbCurves::UpdateEnvelopePolyOffscreen(QPainter& painter, int band) const
{
    const QColor& fill = kSliceFills[m_shape.settings().diffusion][band];
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawPolygon(m_slices[band]);
}

void ReverbCurves::UpdateEnvelopeLineOffscreen(QPainter& painter, int band) const
{
    const QPolygon& slice = m_slices[band];
    painter.setPen(kSliceOutlines[band]);
    painter.drawPolygon(slice);
    // The bands take turns at the columns of the hatch.
    painter.setPen(kSliceFills[kDiffusionRange.max][band]);
    for (const QPoint& point : std::span(slice).subspan(1, kLength)) {
        if (point.x() % kBandCount == band)
            painter.drawLine({point.x(), slice.first().y()}, point);
    }
}

void ReverbCurves::DrawEditMarker(QPainter& painter, int number, const QRect& knob) const
{
    const QPoint upperTip(knob.left() + kKnobTip, knob.top());
    const QPoint lowerTip(knob.left() + kKnobTip, knob.bottom());
    painter.setPen(kHighlight);
    switch (number) {
    case kReverbTime:
    case kInitialDelay:
    case kDelay:
        return markTime(painter, upperTip);
    case kRoomSize:
        return markCrossSection(painter, upperTip);
    case kHighRatio:
        return drawPin(painter, lowerTip.y(), {lowerTip.x(), pointAt(0, kDepth).y()});
    case kLowRatio:
        return markLowRatio(painter, lowerTip);
    case kLowFreq:
        return markLowFreq(painter, knob.topLeft());
    case kHighPass:
        return markFilter(painter, lowerTip, lowerTip.x() - kOrigin.x());
    case kLowPass: {
        const QPoint tip(knob.right() - kLowPassKnobTip, knob.bottom());
        return markFilter(painter, tip, tip.x() - kOrigin.x() - 1);
    }
    }
}

/// Across the floor at the time of the knob's tip, and up to each slice's level there.
void ReverbCurves::markTime(QPainter& painter, QPoint tip) const
{
    const int time = tip.x() - kOrigin.x();
    drawPath(painter, {tip, pointAt(time, 0), pointAt(time, kDepth)});
    for (const QPolygon& slice : m_slices) {
        const QPoint top(slice.first().x() + time, nearestPoint(slice, time).y());
        painter.drawLine(top.x(), slice.first().y(), top.x(), top.y() + kSquareRadius);
        drawSquare(painter, top);
    }
}

/// From the right edge of the floor to the reverb-time curve. The knob's corner rides just outside that edge.
void ReverbCurves::markLowFreq(QPainter& painter, QPoint tip) const
{
    const int depth = tip.x() - pointAt(kLength, 0).x() - 1;
    const QPoint target = nearestPoint(m_reverbTimePoints, depth) + QPoint(1, 0);
    drawPath(painter, {tip, {tip.x(), target.y()}, target + QPoint(kSquareRadius, 0)});
    drawSquare(painter, target);
}

void ReverbCurves::markFilter(QPainter& painter, QPoint tip, int depth) const
{
    drawPin(painter, tip.y(), {tip.x(), nearestPoint(m_filterPoints, depth).y()});
}
