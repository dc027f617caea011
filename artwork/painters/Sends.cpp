#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"

namespace Artwork {
namespace {

constexpr int kBarHeight = 5;
constexpr int kBarPitch = 8;
constexpr int kSendsPerLayer = 4;
constexpr int kLayerPitch = 35;
constexpr int kFontSize = 7;

/// The widget cuts the bar to the send's level, so it is the same all along.
QImage paintSendBar(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const QColor colour = row.colour("colour");
        const QColor face = row.flag("end") ? blend(colour, Qt::white, 0.55F) : colour;
        painter.fillRect(cell, shading(cell, blend(face, Qt::white, 0.12F), face.darker(110)));
    });
}

QImage paintSendBlock(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const int header = row.number("header");
        const int margin = row.number("margin");
        const int textGap = std::min(margin / kFontSize, 3);
        drawCaption(painter, {0, 1, cell.width() - 1, header - 1}, row.text("heading"),
                    CaptionStyle{kFontSize + 1}.adjustedBy(row));
        const QStringList texts = row.texts("texts");
        for (int send = 0; send < texts.size(); ++send) {
            const int y = header + 1 + send / kSendsPerLayer * kLayerPitch + send % kSendsPerLayer * kBarPitch;
            painter.fillRect(margin, y, row.number("barWidth"), kBarHeight, Theme::kWell);
            drawCaption(painter, {0, y - 1, margin - textGap, kBarHeight + 2}, row.text("prefix", {}) + texts[send],
                        {kFontSize, Theme::kDim, false, Qt::AlignRight});
        }
        if (row.flag("edge", true))
            painter.fillRect(cell.right(), 0, 1, cell.height(), Theme::kGround);
    });
}

const Painter kSendBar("sendBar", paintSendBar);
const Painter kSendBlock("sendBlock", paintSendBlock);

} // namespace
} // namespace Artwork
