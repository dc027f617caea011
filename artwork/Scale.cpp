/*
 * Draws the ticks and numbers of a vertical scale. The marks come from a meter's scale, from the
 * fixed codes of a fader or from a list in the row. Each source gives heights as a share of the
 * room, so that drawScale() alone turns them into pixel rows.
 */
#include "artwork/Scale.h"

#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/MeterScale.h"

#include <QJsonArray>

namespace Artwork {
namespace {

constexpr int kTickLength = 3;
constexpr int kFontSize = 9;

struct Mark {
    /// 0 at the bottom, 1 at the top.
    double height;
    QString text;
};

/// A fader's travel is proportional to the level's code.
std::vector<Mark> faderMarks()
{
    // Code 823, marked "0", lies at 823 / 1023, about 0.80 of the way up.
    constexpr double kTopCode = 1023;
    constexpr std::pair<int, const char*> kCodes[] = {{1023, "+10"}, {923, "+5"},  {823, "0"},   {723, "-5"},
                                                      {623, "-10"},  {423, "-20"}, {323, "-30"}, {223, "-40"},
                                                      {123, "-60"},  {0, "-∞"}};
    std::vector<Mark> marks;
    for (const auto& [code, text] : kCodes)
        marks.push_back({code / kTopCode, text});
    return marks;
}

/// Each mark lies on the topmost row that its level reaches. One that would crowd the one above it is left out.
std::vector<Mark> meterMarks(const MeterScales::Scale& scale)
{
    constexpr int kLeastDistance = kFontSize + 2;
    std::vector<Mark> marks;
    int room = scale.pixels();
    // The levels run downwards, so of two that crowd each other the higher is kept.
    for (const int db : {0, -3, -6, -12, -18, -24, -30, -40, -50, -60}) {
        const int reached = scale.offsetAtDb(db);
        // Offsets count rows from 1 at the bottom. On a scale of 101 pixels, offset 61 gives a
        // height of 60 / 100 = 0.6, and the next mark must then have an offset of 50 or less.
        if (reached > 0 && reached <= room) {
            marks.push_back({double(reached - 1) / (scale.pixels() - 1), QString::number(db)});
            room = reached - kLeastDistance;
        }
    }
    return marks;
}

std::vector<Mark> listedMarks(const QRect& room, const Row& item)
{
    std::vector<Mark> marks;
    // A listed mark is a pair: the rows above the bottom, and the text. In a room 101 high, 25
    // becomes 0.25, which drawScale() turns back into 25 rows.
    for (const QJsonValue mark : item.value("marks").toArray())
        marks.push_back({mark[0].toDouble() / (room.height() - 1), mark[1].toString()});
    if (marks.empty())
        fail("a scale has no marks");
    return marks;
}

std::vector<Mark> marksOf(const QRect& room, const Row& item)
{
    if (item.has("meter"))
        return meterMarks(meterScale(item.text("meter"), room.height()));
    // A "marks" that is neither "fader" nor a list reads as an empty array and fails in
    // listedMarks().
    return item.value("marks") == "fader" ? faderMarks() : listedMarks(room, item);
}

} // namespace

void drawScale(QPainter& painter, const QRect& room, const Row& item)
{
    const int tick = item.number("tick", kTickLength);
    const bool ticksLeft = item.text("ticks", "right") == "left";
    // One free pixel separates tick and number; without a tick the number gets the full width.
    const int gap = tick > 0 ? tick + 1 : 0;
    CaptionStyle style =
        CaptionStyle{kFontSize, {}, false, ticksLeft ? Qt::AlignLeft : Qt::AlignRight}.adjustedBy(item);
    for (const Mark& mark : marksOf(room, item)) {
        // QRect::bottom() is the last row inside the room, so a height of 1 lands exactly on the
        // top row.
        const int y = room.bottom() - qRound(mark.height * (room.height() - 1));
        const bool nominal = mark.text == "0";
        style.colour = nominal ? Theme::kText : Theme::kDim;
        painter.fillRect(ticksLeft ? room.left() : room.right() + 1 - tick, y, tick, 1,
                         nominal ? Theme::kText : blend(Theme::kLine, Theme::kDim, 0.3F));
        if (item.flag("numbers", true)) {
            // At size 9 the line covers y - 4 to y + 5, so the numbers at the ends of the scale
            // reach beyond the room.
            const QRect line(room.left() + (ticksLeft ? gap : 0), y - style.pixelSize / 2, room.width() - gap,
                             style.pixelSize + 1);
            drawCaption(painter, line, mark.text, style);
        }
    }
}

} // namespace Artwork
