#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "artwork/Symbol.h"

namespace Artwork {
namespace {

constexpr int kLargestFont = 10;
constexpr int kArrowWidth = 11;

QImage paintStateStrip(const Row& row)
{
    const QStringList texts = row.texts("texts");
    const auto faces = row.colours("face", texts.size(), Theme::kWell);
    const auto colours = row.colours("colour", texts.size(), Theme::kText);
    return paintCells(row, texts.size(), [&](QPainter& painter, const QRect& cell, int index) {
        fillRounded(painter, cell, faces[index]);
        QRect room = cell;
        if (row.flag("arrow")) {
            room.setWidth(cell.width() - kArrowWidth);
            drawSymbol(painter, {room.width(), 0, kArrowWidth - 2, cell.height()}, "down", Theme::kDim);
        }
        drawCaption(painter, room, texts[index],
                    CaptionStyle{std::min(kLargestFont, cell.height()), colours[index]}.adjustedBy(row));
    });
}

const Painter kStateStrip("stateStrip", paintStateStrip);

} // namespace
} // namespace Artwork
