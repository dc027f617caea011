#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "widgets/models/veq/VEQAxes.h"

namespace Artwork {
namespace {

/// The graph draws the scales itself, and its frequency axis moves, so only the level lines can stand here.
QImage paintVintageEqGraph(const Row& row)
{
    constexpr QRect kInside = VEQAxes::kInside;
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        fillRounded(painter, cell, Theme::kWell);
        for (int step = 1; step < VEQAxes::kLevelSteps; ++step) {
            painter.fillRect(kInside.left(), kInside.top() + VEQAxes::levelTickPosition(step), kInside.width(), 1,
                             blend(Theme::kWell, Theme::kLine, 0.35F));
        }
    });
}

QImage paintVintageEqPointers(const Row& row)
{
    constexpr double kRingWidth = 1.3;
    constexpr int kFontSize = 9;
    return paintCells(row, VEQ::kPointerCells, [](QPainter& painter, const QRect& cell, int index) {
        const int band = VEQ::kLowBand + index % VEQ::kBandCount;
        const bool held = index >= VEQ::kBandCount;
        const QColor colour = VEQ::bandInfo(band).bright;
        painter.setPen(QPen(colour, kRingWidth));
        painter.setBrush(held ? colour : Theme::kWell);
        painter.drawEllipse(QRectF(cell).adjusted(1, 1, -1, -1));
        drawCaption(painter, cell, QString::number(band), {kFontSize, held ? Theme::kWell : Theme::kText, true});
    });
}

const Painter kVintageEqGraph("vintageEqGraph", paintVintageEqGraph);
const Painter kVintageEqPointers("vintageEqPointers", paintVintageEqPointers);

} // namespace
} // namespace Artwork
