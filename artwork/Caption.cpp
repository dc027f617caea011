/*
 * Draws text into a pixel rectangle and treats text that is too small or too large as an error, so
 * that a bad caption stops with a message. A row's fields are first laid over a default style, the
 * style becomes a font, and the text is measured in that font before it is drawn.
 */
#include "artwork/Caption.h"

#include "utilities/ValueText.h"

namespace Artwork {
namespace {

/// The capitals of the smallest caption that still reads at a glance, in pixels.
constexpr int kSmallestCapitals = 7;

QFont fontOf(const CaptionStyle& style)
{
    QFont font = Theme::font(style.pixelSize, style.bold ? QFont::Bold : QFont::Normal);
    // The pictures must not depend on the screen of the machine that builds them.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);
    return font;
}

int leftEdge(const QRect& room, int width, Qt::AlignmentFlag alignment)
{
    const int spare = room.width() - width;
    // When the spare width is odd, centred text has the extra pixel on its right.
    return room.left() + (alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? spare : spare / 2);
}

} // namespace

CaptionStyle CaptionStyle::adjustedBy(const Row& row) const
{
    static const QHash<QString, Qt::AlignmentFlag> kAlignments{
        {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    // The fallback is the name of the style's own alignment, found by a reverse lookup. An
    // alignment outside this table has no name here and fails below unless the row gives one.
    const QString align = row.text("align", kAlignments.key(alignment));
    if (!kAlignments.contains(align))
        fail(QString("there is no alignment \"%1\"").arg(align));
    return {row.number("font", pixelSize), colour, row.flag("bold", bold), kAlignments[align],
            row.has("spacing") ? row.value("spacing").toDouble() : spacing};
}

void drawCaption(QPainter& painter, const QRect& room, const QString& text, const CaptionStyle& style)
{
    if (text.isEmpty())
        return;
    painter.setFont(fontOf(style));
    painter.setPen(style.colour);
    const QFontMetricsF metrics(painter.font());
    const QStringList lines = text.split('\n');
    // The height of an H serves for all texts, so captions with and without descenders get the
    // same baseline.
    const int capitalHeight = qRound(metrics.tightBoundingRect("H").height());
    if (capitalHeight < kSmallestCapitals) {
        fail(QString("the caption \"%1\" has capitals of %2 pixels, and needs at least %3")
                 .arg(text)
                 .arg(capitalHeight)
                 .arg(kSmallestCapitals));
    }
    // The first line counts its capitals and each further line one pixelSize. Two lines of size 10
    // with capitals of 7 need 17 pixels; in a room of 21 the first baseline is 2 + 7 = 9 below the
    // top.
    const int height = capitalHeight + int(lines.size() - 1) * style.pixelSize;
    int baseline = room.top() + (room.height() - height) / 2 + capitalHeight;
    for (const QString& line : lines) {
        const int width = qRound(Theme::lineWidth(painter.font(), line));
        // Width is tested line by line, so earlier lines may already be painted when a later one
        // fails.
        if (width > room.width() || height > room.height()) {
            fail(QString("the caption \"%1\" needs %2 x %3 pixels and has %4 x %5")
                     .arg(line)
                     .arg(width)
                     .arg(height)
                     .arg(room.width())
                     .arg(room.height()));
        }
        Theme::drawLine(painter, QPointF(leftEdge(room, width, style.alignment), baseline), line);
        baseline += style.pixelSize;
    }
}

} // namespace Artwork
