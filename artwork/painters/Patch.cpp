#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "widgets/models/PatchColumns.h"

#include <map>

namespace Artwork {
namespace {

using PatchColumns::Group;

constexpr int kBandHeight = 13;
constexpr int kFontSize = 10;
constexpr int kBallEdge = 1;

const std::map<QString, std::span<const Group>> kMatrices{
    {"inputSources", PatchColumns::kInputSources}, {"insertReturns", PatchColumns::kInsertReturns},
    {"insertSends", PatchColumns::kInsertSends},   {"directOuts", PatchColumns::kDirectOuts},
    {"outputPorts", PatchColumns::kOutputPorts},
};

/// Each kind of connection point in a colour of its own, so that the runs stand apart.
QColor colourOf(const Group& group)
{
    static const std::map<QString, QColor> kColours{
        {PatchColumns::kAnalogue.label, Theme::kGreen},       {PatchColumns::kAnalogueStereo.label, Theme::kTeal},
        {PatchColumns::kSlots.label, Theme::kBlue},           {PatchColumns::kEffects.label, Theme::kViolet},
        {PatchColumns::kGeqs.label, Theme::kAmber},           {PatchColumns::kDigitalTracks.label, Theme::kRed},
        {PatchColumns::kAnalogueTracks.label, Theme::kAmber},
    };
    return kColours.at(group.label);
}

/// The number of a column within its run: 1, 2 ... or 1L, 1R ... for units of a left and a right point.
QString columnNumber(const Group& group, int index)
{
    if (group.perUnit == 2)
        return QString::number(index / 2 + 1) + "LR"[index % 2];
    return QString::number((group.perUnit > 2 ? index % group.perUnit : index) + 1);
}

/// One label for a run, or one for each unit when a unit has many points.
void drawGroupLabels(QPainter& painter, const Group& group, int firstColumn, const QString& heading, int y)
{
    const int labels = group.perUnit > 2 ? group.units : 1;
    const int columnsPerLabel = group.count() / labels;
    for (int label = 0; label < labels; ++label) {
        const int first = firstColumn + label * columnsPerLabel;
        const int left = PatchColumns::columnX(first);
        const QRect room(left, y, PatchColumns::columnX(first + columnsPerLabel) - left - 1, kBandHeight);
        const QColor colour = colourOf(group);
        painter.fillRect(room, blend(Theme::kRaised, colour, 0.18F));
        painter.fillRect(room.left(), room.top(), 2, room.height(), colour);
        const QString text = QString(group.label);
        drawCaption(painter, room.adjusted(3, 0, 0, 0), text.contains("%1") ? text.arg(label + 1) : text,
                    {kFontSize, colour, true, Qt::AlignLeft});
        // What the matrix is, over every run, so that it is in sight wherever the grid is scrolled.
        drawCaption(painter, room.translated(0, -kBandHeight - 1).adjusted(3, 0, 0, 0), heading,
                    {kFontSize, Theme::kDim, false, Qt::AlignLeft});
    }
}

QImage paintPatchHeader(const Row& row)
{
    const auto found = kMatrices.find(row.text("columns"));
    if (found == kMatrices.end())
        fail("No patch matrix has the columns " + row.text("columns"));
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        painter.fillRect(cell, Theme::kPanel);
        const int numbersY = cell.height() - kBandHeight - 1;
        int column = 0;
        for (const Group& group : found->second) {
            drawGroupLabels(painter, group, column, row.text("heading"), numbersY - kBandHeight - 2);
            for (int index = 0; index < group.count(); ++index, ++column) {
                const QRect room(PatchColumns::columnX(column), numbersY, PatchColumns::kCell, kBandHeight);
                painter.fillRect(room, column % 4 < 2 ? Theme::kWell : Theme::kGround);
                drawCaption(painter, room.adjusted(-1, 0, 1, 0), columnNumber(group, index), {kFontSize, Theme::kText});
            }
        }
        painter.fillRect(0, cell.height() - 1, cell.width(), 1, Theme::kLine);
    });
}

QImage paintBall(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const QColor colour = row.colour("colour");
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour.darker(160));
        painter.drawEllipse(cell);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(cell).adjusted(kBallEdge, kBallEdge, -kBallEdge, -kBallEdge));
    });
}

const Painter kPatchHeader("patchHeader", paintPatchHeader);
const Painter kBall("ball", paintBall);

} // namespace
} // namespace Artwork
