/*
 * Paints a panel from a list of items such as cards, wells, captions and pictures, in one or more
 * frames. For each frame paintPanel passes the items that belong to it to drawItem, which finds
 * the kind in kItems, works out the rectangle of each repetition and calls the kind's function.
 * Items are painted in the order of the list, so a later one covers an earlier one, and the edges
 * go over them all.
 */
#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "artwork/Scale.h"
#include "artwork/Symbol.h"
#include "utilities/Absence.h"

namespace Artwork {
namespace {

constexpr qreal kCardRadius = 4;
constexpr int kTitleFont = 12;

/// `turn` counts the repetitions of an item from 0.
using ItemFunction = void (*)(QPainter&, const QRect& rect, const Row& item, int turn);

void drawCard(QPainter& painter, const QRect& rect, const Row& item, int)
{
    fillRounded(painter, rect, item.colour("colour", Theme::kPanel), kCardRadius);
}

void drawWell(QPainter& painter, const QRect& rect, const Row& item, int)
{
    // Small wells get a smaller radius: one 8 pixels high has at most 2.
    const qreal radius = std::min(kCornerRadius, std::min(rect.width(), rect.height()) / 4.0);
    fillRounded(painter, rect, item.colour("colour", Theme::kWell), radius);
}

void drawLine(QPainter& painter, const QRect& rect, const Row& item, int)
{
    painter.fillRect(rect, item.colour("colour", Theme::kLine));
}

void drawSlot(QPainter& painter, const QRect& rect, const Row&, int)
{
    const qreal radius = std::min(rect.width(), rect.height()) / 2.0;
    // The same shape one pixel lower shows as a light rim under the slot. It reaches one row below
    // the item's rectangle.
    fillRounded(painter, rect.translated(0, 1), Theme::kRaised, radius);
    fillRounded(painter, rect, Theme::kWell.darker(), radius);
}

void drawText(QPainter& painter, const QRect& rect, const Row& item, int turn)
{
    const QStringList texts = item.texts("text");
    // A single text serves every repetition; otherwise each takes its own, and a repetition beyond
    // the end of the list gets an empty one.
    drawCaption(painter, rect, texts.value(texts.size() == 1 ? 0 : turn),
                CaptionStyle{.colour = item.colour("colour", Theme::kDim)}.adjustedBy(item));
}

/// A section's name behind a bar in the section's colour.
void drawTitle(QPainter& painter, const QRect& rect, const Row& item, int)
{
    constexpr int kBarWidth = 3;
    constexpr int kIndent = 7;
    const CaptionStyle style = CaptionStyle{kTitleFont, Theme::kText, true, Qt::AlignLeft}.adjustedBy(item);
    // The bar follows the font after the item's adjustments, so the style has to be worked out
    // first. With font 12 in a rectangle 20 high it is 11 high and starts 4 below the top.
    const int barHeight = std::min(style.pixelSize - 1, rect.height());
    const QRect bar(rect.left(), rect.top() + (rect.height() - barHeight) / 2, kBarWidth, barHeight);
    fillRounded(painter, bar, item.colour("colour", Theme::kBlue), 1);
    drawCaption(painter, rect.adjusted(kIndent, 0, 0, 0), item.text("text"), style);
}

/// A place that the strip's kind of channel lacks, with what is missing.
void drawAbsence(QPainter& painter, const QRect& rect, const Row& item, int turn)
{
    // Painted first, so that the text lies on top.
    Theme::drawAbsence(painter, rect, kCornerRadius);
    drawText(painter, rect, item, turn);
}

void drawSign(QPainter& painter, const QRect& rect, const Row& item, int)
{
    drawSymbol(painter, rect, item.text("symbol"), item.colour("colour", Theme::kDim));
}

void drawMarks(QPainter& painter, const QRect& rect, const Row& item, int)
{
    drawScale(painter, rect, item);
}

void drawPicture(QPainter& painter, const QRect& rect, const Row& item, int)
{
    // The item also serves as the row for another painter. The result is not scaled: the rectangle
    // shows as much of it as fits, from its top left corner, so one the size of a cell shows just
    // the first cell of a strip.
    painter.drawImage(rect.topLeft(), Painter::paint(item), QRect(QPoint(), rect.size()));
}

// The name is also the key that holds the item's rectangle. If an item has several of these keys,
// the first in this table decides its kind.
constexpr std::pair<const char*, ItemFunction> kItems[] = {
    {"card", drawCard},   {"well", drawWell}, {"line", drawLine},   {"slot", drawSlot},       {"caption", drawText},
    {"title", drawTitle}, {"sign", drawSign}, {"scale", drawMarks}, {"picture", drawPicture}, {"absent", drawAbsence},
};

void drawItem(QPainter& painter, const QRect& panel, const Row& item)
{
    const auto* kind = std::ranges::find_if(kItems, [&](const auto& entry) { return item.has(entry.first); });
    if (kind == std::end(kItems))
        fail("an item is of no known kind");
    // "repeat" is a count and the step in x and y: {3, 20, 0} on an item at x 10 draws it at 10,
    // 30 and 50. A count of 0 draws nothing.
    const auto repeat = item.has("repeat") ? item.numbers("repeat", 3) : std::vector{1, 0, 0};
    for (int turn = 0; turn < repeat[0]; ++turn) {
        const QRect rect = item.rect(kind->first).translated(turn * repeat[1], turn * repeat[2]);
        // Tested for each repetition, since the first may fit where a later one does not.
        if (!panel.contains(rect))
            fail(QString("the %1 at %2, %3 reaches outside the panel").arg(kind->first).arg(rect.x()).arg(rect.y()));
        kind->second(painter, rect, item, turn);
    }
}

/// Dark lines that part a panel from its neighbours.
void drawEdges(QPainter& painter, const QRect& panel, const QStringList& edges)
{
    // right() is the last column inside the panel, 99 in one 100 wide, so the line takes no extra
    // room. Names other than "right" and "top" have no effect.
    if (edges.contains("right"))
        painter.fillRect(panel.right(), 0, 1, panel.height(), Theme::kGround);
    if (edges.contains("top"))
        painter.fillRect(0, 0, panel.width(), 1, Theme::kGround);
}

QImage paintPanel(const Row& row)
{
    return paintCells(row, row.number("frames", 1), [&](QPainter& painter, const QRect& panel, int frame) {
        for (const Row& item : row.rows("items")) {
            // An item without a "frame" falls back to the current one and so appears in every
            // frame.
            if (item.number("frame", frame) == frame)
                drawItem(painter, panel, item);
        }
        drawEdges(painter, panel, row.texts("edges", {}));
    });
}

const Painter kPanel("panel", paintPanel);

} // namespace
} // namespace Artwork
