#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "utilities/Theme.h"

namespace Artwork {
namespace {

constexpr QColor kSilver{0xc9, 0xcd, 0xd4};

/// The cap is hollowed for a finger: light on the top rim and on the lower slope, dark above the index line.
void drawCap(QPainter& painter, const QRect& cell, const QColor& colour)
{
    const auto lighter = [&](float share) { return blend(colour, Qt::white, share); };
    QLinearGradient face(0, 0, 0, cell.height());
    face.setStops({{0, lighter(0.6F)},
                   {0.14, lighter(0.3F)},
                   {0.18, colour.darker(150)},
                   {0.5, colour},
                   {0.82, lighter(0.35F)},
                   {0.87, colour.darker(125)},
                   {1, colour.darker(175)}});
    fillEdged(painter, cell, face, colour.darker(330), 3);
    const int thickness = 2 - cell.height() % 2;
    painter.fillRect(1, (cell.height() - thickness) / 2, cell.width() - 2, thickness, Theme::kWell);
}

QImage paintFaderCap(const Row& row)
{
    return paintCells(row, 1 + row.flag("disabled"), [&](QPainter& painter, const QRect& cell, int index) {
        drawCap(painter, cell, index == 0 ? row.colour("colour", kSilver) : Theme::kLine);
    });
}

const Painter kFaderCap("faderCap", paintFaderCap);

} // namespace
} // namespace Artwork
