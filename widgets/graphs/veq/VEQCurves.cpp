/*
 * Caches a polyline for the total and one for each band, and draws them over each other. An empty
 * polygon means out of date, so invalidating just clears, and the next paint refills the ones it
 * draws. New axes clear them all, as the points depend on them.
 */
#include "widgets/graphs/veq/VEQCurves.h"

#include "widgets/models/veq/VEQModel.h"

#include <QPainter>

using namespace VEQ;

void VEQCurves::invalidate(short band)
{
    m_curves[band].clear();
    m_curves[kTotal].clear();
}

void VEQCurves::invalidateAll()
{
    for (QPolygon& points : m_curves)
        points.clear();
}

const QPolygon& VEQCurves::curve(const VEQModel& model, short which)
{
    QPolygon& points = m_curves[which];
    for (auto x = int(points.size()); x < kArea.width(); ++x)
        points.append({x, m_axes.yOf(model.response(m_axes.frequencyAt(x, kArea.size()), which), kArea.size())});
    return points;
}

void VEQCurves::paint(QPainter& painter, const VEQModel& model, const VEQAxes& axes, short selectedBand)
{
    // The new axes must be stored before any drawing, since curve reads m_axes.
    if (std::exchange(m_axes, axes) != axes)
        invalidateAll();
    const auto draw = [&](short which, const QColor& colour) {
        painter.setPen(colour);
        painter.drawPolyline(curve(model, which));
    };

    const int zero = axes.yOf(0, kArea.size());
    painter.setPen(VEQAxes::kColour);
    painter.drawLine(0, zero, kArea.width(), zero);
    // Later curves cover earlier ones: the total lies over the other bands, and the selected band
    // over the total.
    for (short band = kHighBand; band >= kLowBand; --band) {
        if (band != selectedBand && model.bandOn(band))
            draw(band, bandInfo(band).dark);
    }
    draw(kTotal, Qt::white);
    if (isBand(selectedBand) && model.bandOn(selectedBand))
        draw(selectedBand, bandInfo(selectedBand).bright);
}
