/*
 * Paints a meter's full height as one cell, either lit or dark. It goes up one pixel row at a
 * time, asks colourAt for the colour at that height, and makes every third row a gap.
 */
#include "artwork/Drawing.h"
#include "artwork/MeterScale.h"
#include "artwork/Painter.h"
#include "utilities/Theme.h"

namespace Artwork {
namespace {

constexpr int kSegmentPitch = 3;

QColor zoneColour(const MeterScales::Scale& scale, int pixelsFromBottom)
{
    constexpr int kAmberAboveDb = -12;
    // Red is tested first, because a height past 0 dB is past the amber mark too.
    if (pixelsFromBottom >= scale.offsetAtDb(0))
        return Theme::kRed;
    return pixelsFromBottom >= scale.offsetAtDb(kAmberAboveDb) ? Theme::kAmber : Theme::kGreen;
}

QColor colourAt(const Row& row, int pixelsFromBottom)
{
    if (row.has("meter")) {
        const auto& scale = meterScale(row.text("meter"), row.size().height());
        // With a "meter" scale the row's own colour replaces the zones. Without one, the limits
        // below come first and the colour fills only what they leave.
        return row.colour("colour", zoneColour(scale, pixelsFromBottom));
    }
    // Limits count pixels from the bottom: with "amberFrom" 40 and "redFrom" 60, row 39 is green,
    // 40 amber and 60 red.
    if (row.has("redFrom") && pixelsFromBottom >= row.number("redFrom"))
        return Theme::kRed;
    if (row.has("amberFrom") && pixelsFromBottom >= row.number("amberFrom"))
        return Theme::kAmber;
    return row.colour("colour", Theme::kGreen);
}

QImage paintMeter(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const bool lit = row.flag("lit", true);
        for (int height = 0; height < cell.height(); ++height) {
            const QColor colour = colourAt(row, height);
            // Lit gaps still glow, so that a peak mark of one pixel never vanishes in one.
            const QColor gap = lit ? blend(Theme::kWell, colour, 0.4F) : Theme::kWell;
            const QColor segment = lit ? colour : unlit(colour);
            // Heights 0 and 1 are segment, 2 is gap, 3 and 4 segment again.
            painter.fillRect(0, cell.bottom() - height, cell.width(), 1,
                             height % kSegmentPitch == kSegmentPitch - 1 ? gap : segment);
        }
    });
}

const Painter kMeter("meter", paintMeter);

} // namespace
} // namespace Artwork
