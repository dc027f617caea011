/*
 * Paints strips of push buttons and radio buttons, one cell for each state the row asks for. Both
 * painters get the list from statesOf, hand its length to paintCells and use the index they get
 * back to look up the state, so the order of the list is the order of the cells. lookOf turns the
 * state's name into colours, and a name it does not know ends in fail.
 */
#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "artwork/Symbol.h"

namespace Artwork {
namespace {

constexpr int kLargestFont = 10;

struct Look {
    QColor top;
    QColor bottom;
    QColor edge;
    QColor caption;
};

Look lookOf(const QString& state, const Row& row)
{
    const QColor accent = row.colour("colour", Theme::kBlue);
    if (state == "on")
        return {blend(accent, Qt::white, 0.16F), accent.darker(104), accent, Theme::kWell};
    if (state == "off") {
        // A push button rests on "off", where a dim caption would make it look out of use.
        const QColor caption = row.flag("push") ? Theme::kText : blend(Theme::kDim, Theme::kText, 0.2F);
        return {Theme::kRaised.lighter(110), Theme::kRaised.darker(108), Theme::kLine, caption};
    }
    if (state == "pressed")
        return {Theme::kGround, Theme::kPanel, blend(Theme::kLine, accent, 0.6F), Theme::kText};
    if (state == "disabled")
        return {Theme::kPanel, Theme::kPanel, Theme::kRaised, blend(Theme::kLine, Theme::kDim, 0.25F)};
    fail(QString("there is no state \"%1\"").arg(state));
}

QStringList statesOf(const Row& row)
{
    QStringList states = row.texts("states", {"on", "off", "pressed"});
    // Goes last, so the other cells keep their index with or without it: by default they are 0 to
    // 2 and "disabled" is 3.
    if (row.flag("disabled"))
        states << "disabled";
    return states;
}

int fontFor(const QRect& cell)
{
    // Leaves two pixels of the height free: a cell 11 high gets font 9, and from 12 up the font
    // stays at 10.
    return std::min(kLargestFont, cell.height() - 2);
}

QImage paintButton(const Row& row)
{
    const QStringList states = statesOf(row);
    return paintCells(row, states.size(), [&](QPainter& painter, const QRect& whole, int index) {
        // A "face" smaller than the cell puts the button at the cell's top left. The font follows
        // the height of the face, not of the cell.
        const QRect cell(whole.topLeft(), row.has("face") ? row.size("face") : whole.size());
        const Look look = lookOf(states[index], row);
        fillEdged(painter, cell, shading(cell, look.top, look.bottom), look.edge);
        // A symbol takes the place of the caption, so neither "text" nor "onText" is read.
        if (row.has("symbol")) {
            drawSymbol(painter, cell, row.text("symbol"), look.caption);
            return;
        }
        const QString text = row.text(states[index] == "on" && row.has("onText") ? "onText" : "text");
        drawCaption(painter, cell.adjusted(1, 1, -1, -1), text,
                    CaptionStyle{fontFor(cell), look.caption, true}.adjustedBy(row));
    });
}

QImage paintRadio(const Row& row)
{
    constexpr int kLargestRing = 12;
    constexpr int kTextGap = 4;
    const QStringList states = statesOf(row);
    return paintCells(row, states.size(), [&](QPainter& painter, const QRect& cell, int index) {
        const Look look = lookOf(states[index], row);
        const bool on = states[index] == "on";
        const int side = std::min(kLargestRing, cell.height());
        // The integer division keeps the ring on whole pixels: in a cell 17 high a ring of 12
        // starts at row 2, not 2.5.
        const QRectF ring(0, (cell.height() - side) / 2, side, side);
        fillEdged(painter, ring, Theme::kWell, look.edge.lighter(on ? 100 : 130), side / 2.0);
        if (on)
            fillRounded(painter, ring.adjusted(3, 3, -3, -3), look.edge, side);
        // The look's caption for "on" is the well colour, which is also the ring's filling, so a
        // radio that is on takes the text colour instead.
        drawCaption(
            painter, cell.adjusted(side + kTextGap, 0, 0, 0), row.text("text", {}),
            CaptionStyle{fontFor(cell), on ? Theme::kText : look.caption, false, Qt::AlignLeft}.adjustedBy(row));
    });
}

const Painter kButton("button", paintButton);
const Painter kRadio("radio", paintRadio);

} // namespace
} // namespace Artwork
