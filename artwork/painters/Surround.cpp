#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"

namespace Artwork {
namespace {

constexpr int kFontSize = 9;
constexpr int kLabelHeight = 14;

/// The enabled pad is dark, because the marker is ORed onto it. The disabled one is grey.
QImage paintSurroundPad(const Row& row)
{
    return paintCells(row, 2, [](QPainter& painter, const QRect& cell, int index) {
        const bool enabled = index == 0;
        const QColor face = enabled ? Theme::kWell : Theme::kRaised;
        const QColor line = blend(face, Theme::kLine, 0.8F);
        fillRounded(painter, cell, face);
        painter.fillRect(cell.center().x(), kLabelHeight, 1, cell.height() - 2 * kLabelHeight, line);
        painter.fillRect(0, cell.center().y(), cell.width(), 1, line);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        for (const double share : {0.5, 1.0}) {
            painter.drawEllipse(QRectF(cell).center(), share * (cell.width() / 2.0 - kLabelHeight),
                                share * (cell.height() / 2.0 - kLabelHeight));
        }
        const CaptionStyle style{kFontSize, enabled ? Theme::kDim : blend(face, Theme::kDim, 0.5F)};
        drawCaption(painter, {0, 0, cell.width(), kLabelHeight}, "FRONT", style);
        drawCaption(painter, {0, cell.height() - kLabelHeight, cell.width(), kLabelHeight}, "REAR", style);
        const QRect side(0, cell.center().y() - kLabelHeight, kLabelHeight, kLabelHeight);
        drawCaption(painter, side, "L", style);
        drawCaption(painter, side.translated(cell.width() - kLabelHeight, 0), "R", style);
    });
}

QImage paintSurroundMarker(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(row.colour("colour", Theme::kGreen));
        painter.drawEllipse(QRectF(cell));
    });
}

const Painter kSurroundPad("surroundPad", paintSurroundPad);
const Painter kSurroundMarker("surroundMarker", paintSurroundMarker);

} // namespace
} // namespace Artwork
