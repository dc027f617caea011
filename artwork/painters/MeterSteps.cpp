#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "utilities/Theme.h"

#include <QPainterPath>

namespace Artwork {
namespace {

constexpr int kSegmentPitch = 3;
/// A needle swings this many degrees either side of the top.
constexpr qreal kNeedleSwing = 48;
/// Of the swing, where the red part of the scale begins.
constexpr qreal kRedFrom = 0.72;
constexpr int kTicks = 9;

/// How far along the meter the level of cell `index` reaches, 0 to 1. In a reduction strip cell 0 is the deepest.
qreal levelOf(const Row& row, int index, int steps)
{
    const qreal level = qreal(index) / (steps - 1);
    return row.text("kind", "bar") == "reduction" ? 1 - level : level;
}

QColor zoneColour(qreal place)
{
    constexpr qreal kAmberFrom = 0.7;
    constexpr qreal kRedBarFrom = 0.9;
    return place >= kRedBarFrom ? Theme::kRed : place >= kAmberFrom ? Theme::kAmber : Theme::kGreen;
}

/// Segments along the longer side; a reduction grows from the far end.
void drawBar(QPainter& painter, const QRect& cell, const Row& row, qreal level, const QColor& accent)
{
    const bool vertical = cell.height() >= cell.width();
    const bool reduction = row.text("kind", "bar") == "reduction";
    // Without a colour of its own a level meter shows the zones.
    const bool zones = !reduction && !row.has("colour") && !row.has("categories");
    const int length = vertical ? cell.height() : cell.width();
    painter.fillRect(cell, Theme::kWell);
    for (int step = 0; step < length; ++step) {
        if (step % kSegmentPitch == kSegmentPitch - 1)
            continue;
        const qreal place = (step + 0.5) / length;
        const QColor colour = zones ? zoneColour(place) : accent;
        const bool lit = reduction ? place >= 1 - level : place <= level;
        const QColor shown = lit ? colour : unlit(colour);
        // A vertical meter rises from the bottom, a horizontal one from the left; a reduction from the other end.
        const int from = reduction ? length - 1 - step : step;
        const int at = vertical ? cell.bottom() - from : from;
        if (vertical)
            painter.fillRect(1, at, cell.width() - 2, 1, shown);
        else
            painter.fillRect(at, 1, 1, cell.height() - 2, shown);
    }
}

void drawScaleArc(QPainter& painter, const QPointF& pivot, qreal radius, const QColor& accent)
{
    for (int tick = 0; tick < kTicks; ++tick) {
        const qreal share = qreal(tick) / (kTicks - 1);
        const qreal angle = qDegreesToRadians(std::lerp(-kNeedleSwing, kNeedleSwing, share));
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.setPen(QPen(share >= kRedFrom ? Theme::kRed : accent, 1.2));
        painter.drawLine(pivot + direction * radius, pivot + direction * (radius - (tick % 2 ? 3 : 5)));
    }
}

/// The needle of a VU meter over its dial.
void drawNeedle(QPainter& painter, const QRect& cell, const Row& row, std::optional<qreal> level, const QColor& accent)
{
    fillRounded(painter, QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), blend(Theme::kWell, accent, 0.12F));
    const QPointF pivot(cell.center().x() + 0.5, cell.bottom() - 2);
    const qreal radius = std::min(cell.height() - 6.0, cell.width() / 2.0 - 4);
    drawScaleArc(painter, pivot, radius, Theme::kText);
    if (const QString text = row.text("text", {}); !text.isEmpty())
        drawCaption(painter, {0, 4, cell.width(), 10}, text, {.pixelSize = 10, .colour = Theme::kDim});
    if (!level)
        return;
    const qreal angle = qDegreesToRadians(std::lerp(-kNeedleSwing, kNeedleSwing, *level));
    const QPointF tip = pivot + QPointF(std::sin(angle), -std::cos(angle)) * (radius - 1);
    painter.setPen(QPen(accent, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot, tip);
    painter.setBrush(Theme::kLine);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(pivot, 2.5, 2.5);
}

void drawOff(QPainter& painter, const QRect& cell, const Row& row)
{
    fillRounded(painter, QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), Theme::kWell);
    drawCaption(painter, cell, row.text("text", "OFF"), {.pixelSize = 10, .colour = Theme::kLine, .bold = true});
}

/// One column of `steps` cells a category, each in its colour.
QImage paintMeterSteps(const Row& row)
{
    const int steps = row.number("steps");
    if (steps < 1)
        fail("a meter needs a step");
    const QStringList names = row.texts("categories", {row.text("colour", "green")});
    const QString kind = row.text("kind", "bar");
    QImage image(row.size().width() * int(names.size()), row.size().height() * steps,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(row.colour("ground", Theme::kPanel));
    QPainter strip(&image);
    for (int column = 0; column < names.size(); ++column) {
        QJsonObject fields{{"size", row.value("size")}, {"colour", names[column]}};
        if (row.has("ground"))
            fields.insert("ground", row.value("ground"));
        const Row category(fields);
        const QColor accent = category.colour("colour");
        const QImage cells = paintCells(category, steps, [&](QPainter& painter, const QRect& cell, int index) {
            const qreal level = steps > 1 ? levelOf(row, index, steps) : 0;
            if (kind == "off")
                drawOff(painter, cell, row);
            else if (kind == "needle")
                drawNeedle(painter, cell, row, level, accent);
            else
                drawBar(painter, cell, row, level, accent);
        });
        strip.drawImage(column * row.size().width(), 0, cells);
    }
    return image;
}

const Painter kMeterSteps("meterSteps", paintMeterSteps);

} // namespace
} // namespace Artwork
