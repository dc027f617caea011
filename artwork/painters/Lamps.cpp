/*
 * Paints lamps: strips of one lamp in several patterns, and a column of captioned indicators under
 * headings. A lamp with a caption goes through drawLabelledLamp in both painters, which fills it
 * with its colour when lit and with the well when dark. A lamp without one is split into segments
 * that light up separately.
 */
#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"

namespace Artwork {
namespace {

constexpr qreal kLampRadius = 1.5;
constexpr int kLampFont = 9;
constexpr int kIndicatorBand = 9;

void drawLabelledLamp(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, bool lit,
                      const Row& row)
{
    fillRounded(painter, rect, lit ? colour : Theme::kWell, kLampRadius);
    const QColor caption = lit ? Theme::kWell : blend(Theme::kLine, Theme::kDim, 0.4F);
    // Lit captions are bold unless the row's own style, applied last, says otherwise.
    drawCaption(painter, rect, text, CaptionStyle{kLampFont, caption, lit}.adjustedBy(row));
}

/// Each pattern is one cell and each of its digits one segment, lit when it is "1".
QImage paintLamp(const Row& row)
{
    const QStringList patterns = row.texts("patterns");
    return paintCells(row, patterns.size(), [&](QPainter& painter, const QRect& cell, int index) {
        const QString& pattern = patterns[index];
        const int count = int(pattern.size());
        const auto colours = row.colours("colour", count, Theme::kGreen);
        if (row.has("text")) {
            // The whole pattern must be "1" for a captioned lamp to be lit; "11" leaves it dark.
            drawLabelledLamp(painter, cell, row.text("text"), colours.at(0), pattern == "1", row);
            return;
        }
        fillRounded(painter, cell, Theme::kWell, kLampRadius);
        // There is no margin on the right, because each segment leaves its own last column free.
        // In a cell 25 wide, three segments fill columns 1 to 7, 9 to 15 and 17 to 23.
        const QRect inside = cell.adjusted(1, 1, 0, -1);
        for (int segment = 0; segment < count; ++segment) {
            // Multiplying before dividing spreads the remainder: four segments in 22 pixels start
            // at 0, 5, 11 and 16.
            const int left = inside.width() * segment / count;
            const int next = inside.width() * (segment + 1) / count;
            painter.fillRect(inside.left() + left, inside.top(), next - left - 1, inside.height(),
                             pattern[segment] == '1' ? colours[segment] : unlit(colours[segment]));
        }
    });
}

QImage paintIndicators(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        for (const Row& group : row.rows("groups")) {
            // A lamp is one pixel lower than its band, which leaves a gap before the next: from a
            // "y" of 0 the lamps start at 0, 9 and 18.
            QRect lamp(0, group.number("y"), cell.width(), kIndicatorBand - 1);
            for (const QString& text : group.texts("texts")) {
                if (!cell.contains(lamp))
                    fail(QString("the indicator \"%1\" lies outside the column").arg(text));
                // "lit" belongs to the row, so all groups light up or stay dark together.
                drawLabelledLamp(painter, lamp, text, group.colour("colour"), row.flag("lit", true), row);
                lamp.translate(0, kIndicatorBand);
            }
        }
        for (const Row& heading : row.rows("headings"))
            drawCaption(painter, heading.rect("at"), heading.text("text"), CaptionStyle{kLampFont}.adjustedBy(heading));
    });
}

const Painter kLamp("lamp", paintLamp);
const Painter kIndicators("indicators", paintIndicators);

} // namespace
} // namespace Artwork
