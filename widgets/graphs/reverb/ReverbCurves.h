#pragma once

#include "widgets/models/reverb/ReverbSettings.h"

#include <QPolygon>

#include <array>

class QPainter;
class RevShape;

/// What the reverb graph draws into its box. Each curve is computed at the first paint after a change to it.
class ReverbCurves {
public:
    /// Bits for invalidate().
    enum Curve : unsigned { kNone = 0, kSlices = 1, kReverbTimeCurve = 2, kFilterCurve = 4 };

    /// Keeps a reference to `shape`, whose point count must be the length of the box.
    explicit ReverbCurves(const RevShape& shape) : m_shape(shape) {}

    void invalidate(unsigned curves) { m_stale |= curves; }
    void paint(QPainter& painter);
    /// Links the knob of a parameter to what it moves. Call it after paint().
    void DrawEditMarker(QPainter& painter, int number, const QRect& knob) const;

private:
    void updateData();
    void UpdateEnvelopePoints(int band);
    void UpdateReverbTimePoints();
    void UpdateFilterPoints();
    void UpdateEnvelopePolyOffscreen(QPainter& painter, int band) const;
    void UpdateEnvelopeLineOffscreen(QPainter& painter, int band) const;

    void markTime(QPainter& painter, QPoint tip) const;
    void markLowFreq(QPainter& painter, QPoint tip) const;
    void markFilter(QPainter& painter, QPoint tip, int depth) const;

    const RevShape& m_shape;
    unsigned m_stale = kSlices | kReverbTimeCurve | kFilterCurve;
    /// By band: the start on the floor, a point for each pixel of time, the end on the floor.
    std::array<QPolygon, Reverb::kBandCount> m_slices;
    // A point for each step of depth: on the floor, and on the left wall.
    QPolygon m_reverbTimePoints;
    QPolygon m_filterPoints;
};
