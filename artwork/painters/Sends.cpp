#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"

namespace Artwork {
namespace {

constexpr int kBarHeight = 5;
constexpr int kBarPitch = 8;
constexpr int kSendsPerLayer = 4;
constexpr int kLayerPitch = 35;
constexpr int kFontSize = 9;
/// Left of each bar the block lights a lamp of its switch, as wide as this less a gap.
constexpr int kLampRoom = 4;

/// The widget cuts the bar to the send's level, so it is the same all along.
QImage paintSendBar(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const QColor colour = row.colour("colour");
        const QColor face = row.flag("end") ? blend(colour, Qt::white, 0.55F) : colour;
        painter.fillRect(cell, shading(cell, blend(face, Qt::white, 0.12F), face.darker(110)));
    });
}

/// Where the numbers of the sends go: left of the bars, where they are clicked, or where a narrow strip has room.
QRect labelColumn(const Row& row, const QRect& cell)
{
    const int margin = row.number("margin");
    if (row.text("labels", "left") == "right") {
        const int left = margin + row.number("barWidth") + 1;
        return {left, 0, cell.width() - 1 - left, 0};
    }
    return {0, 0, margin - kLampRoom - 1, 0};
}

QImage paintSendBlock(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const int header = row.number("header");
        const int margin = row.number("margin");
        const QRect labels = labelColumn(row, cell);
        drawCaption(painter, {0, 1, cell.width() - 1, header - 1}, row.text("heading"),
                    CaptionStyle{kFontSize}.adjustedBy(row));
        const QStringList texts = row.texts("texts");
        for (int send = 0; send < texts.size(); ++send) {
            const int y = header + 1 + send / kSendsPerLayer * kLayerPitch + send % kSendsPerLayer * kBarPitch;
            painter.fillRect(margin, y, row.number("barWidth"), kBarHeight, Theme::kWell);
            painter.fillRect(margin - kLampRoom, y, kLampRoom - 1, kBarHeight, Theme::kWell);
            // Capitals are two rows taller than a bar: the one above it, so that the last ends with the picture.
            drawCaption(painter, {labels.left(), y - 2, labels.width(), kBarHeight + 2},
                        row.text("prefix", {}) + texts[send], {kFontSize, Theme::kDim, false, Qt::AlignRight});
        }
        if (row.flag("edge", true))
            painter.fillRect(cell.right(), 0, 1, cell.height(), Theme::kGround);
    });
}

const Painter kSendBar("sendBar", paintSendBar);
const Painter kSendBlock("sendBlock", paintSendBlock);

} // namespace
} // namespace Artwork
