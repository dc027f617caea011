/*
 * Paints the grids behind the dynamics, EQ and GEQ graphs, the EQ's handles and the GEQ's dB
 * scale. Each graph painter first builds a Grid, whose constructor fills the well and would cover
 * anything painted earlier, and then adds lines and labels through it. Positions come from the
 * functions in DynamicsAxes, EqAxes and GeqAxes, so a change of range there moves the lines here
 * as well.
 */
#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "widgets/models/GraphAxes.h"

namespace Artwork {
namespace {

constexpr int kFontSize = 9;
constexpr QSize kLabelSize(20, 9);
/// From a grid line or an edge to a label.
constexpr int kLabelGap = 3;

// A labelled frequency. The EQ graph places it by `hz`, the GEQ graph by `geqBand`, which counts
// from 0 and rises by ten a decade.
struct Decade {
    int hz;
    int geqBand;
    const char* text;
};
constexpr Decade kDecades[] = {{100, 7, "100"}, {1000, 17, "1k"}, {10000, 27, "10k"}};

/// The well of a graph, and the lines and labels in it.
class Grid {
public:
    enum Weight { kMinor, kMajor };

    // Keeps a reference to the painter, so a Grid must not outlive the call that painter was made
    // for.
    Grid(QPainter& painter, const QRect& cell) : m_painter(painter), m_cell(cell)
    {
        fillRounded(painter, cell, Theme::kWell);
    }

    // Lines start at 0 and not at the cell's corner, so the cell must have its origin at 0, 0.
    void column(double x, Weight weight) const { line({qRound(x), 0, 1, m_cell.height()}, weight); }
    void row(double y, Weight weight) const { line({0, qRound(y), m_cell.width(), 1}, weight); }

    /// At the bottom, right of the line.
    void labelColumn(double x, const QString& text) const
    {
        // bottom() is the last row: in a cell 100 high the label covers rows 90 to 98 and leaves
        // row 99 free.
        label({qRound(x) + kLabelGap, m_cell.bottom() - kLabelSize.height()}, text);
    }
    /// At the left, above the line.
    void labelRow(double y, const QString& text) const { label({kLabelGap, qRound(y) - kLabelSize.height()}, text); }

private:
    void line(const QRect& rect, Weight weight) const
    {
        // Where two lines cross, the heavier one wins.
        m_painter.setCompositionMode(QPainter::CompositionMode_Lighten);
        // Lighten keeps the higher value of each colour channel, so the lines can be drawn in any
        // order.
        m_painter.fillRect(rect, blend(Theme::kWell, Theme::kLine, weight == kMajor ? 0.9F : 0.35F));
        // The labels use the same painter and need the normal mode back.
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void label(QPoint corner, const QString& text) const
    {
        // The intersection cuts a label off at the cell's edge: in a cell 100 wide, one that
        // starts at 90 gets 10 pixels instead of 20.
        drawCaption(m_painter, QRect(corner, kLabelSize) & m_cell, text,
                    {kFontSize, Theme::kDim, false, Qt::AlignLeft});
    }

    QPainter& m_painter;
    QRect m_cell;
};

QString signedText(int db)
{
    // Only a positive number needs a sign added: 9 gives "+9", 0 gives "0" and -9 gives "-9".
    return QString(db > 0 ? "+%1" : "%1").arg(db);
}

QImage paintDynamicsGraph(const Row& row)
{
    using namespace DynamicsAxes;
    constexpr int kStepDb = 18;
    return paintCells(row, 1, [](QPainter& painter, const QRect& cell, int) {
        const Grid grid(painter, cell);
        // The two ends of the axis get no line.
        for (int db = kLowestDb + kStepDb; db < kHighestDb; db += kStepDb) {
            // With the same level on both axes, one point gives the x of the column and the y of
            // the row.
            const QPointF at = point(db, db, cell.size());
            grid.column(at.x(), db == 0 ? Grid::kMajor : Grid::kMinor);
            grid.row(at.y(), db == 0 ? Grid::kMajor : Grid::kMinor);
            // Every other line has a label: 0 and -36 pass, -18 does not.
            if (db % (2 * kStepDb) == 0) {
                grid.labelColumn(at.x(), signedText(db));
                grid.labelRow(at.y(), signedText(db));
            }
        }
    });
}

void drawEqDetail(const Grid& grid, QSize size)
{
    constexpr int kStepDb = 9;
    constexpr int kLowestHz = 20;
    constexpr int kHighestHz = 20000;
    // The step is the largest power of ten that is not above `hz`: 20, 30 and on to 100, then 200,
    // 300 and on to 1000, and so forth up to 20000, which still gets its line.
    for (int hz = kLowestHz; hz <= kHighestHz; hz += int(std::pow(10, std::floor(std::log10(hz)))))
        grid.column(EqAxes::x(EqAxes::indexOfHz(hz), size.width()), Grid::kMinor);
    // Five rows, from -18 to +18.
    for (int db = -2 * kStepDb; db <= 2 * kStepDb; db += kStepDb) {
        grid.row(EqAxes::y(db, size.height()), Grid::kMinor);
        grid.labelRow(EqAxes::y(db, size.height()), signedText(db));
    }
}

QImage paintEqGraph(const Row& row)
{
    return paintCells(row, 1, [](QPainter& painter, const QRect& cell, int) {
        const Grid grid(painter, cell);
        // A graph too narrow for handles has no labels, just the heavy 0 dB row and thin columns
        // at the three decades.
        const bool isLarge = cell.width() >= EqAxes::kLeastWidthForHandles;
        if (isLarge)
            drawEqDetail(grid, cell.size());
        grid.row(EqAxes::y(0, cell.height()), Grid::kMajor);
        for (const Decade& decade : kDecades) {
            const double x = EqAxes::x(EqAxes::indexOfHz(decade.hz), cell.width());
            grid.column(x, isLarge ? Grid::kMajor : Grid::kMinor);
            if (isLarge)
                grid.labelColumn(x, decade.text);
        }
    });
}

QImage paintEqHandles(const Row& row)
{
    constexpr double kRingWidth = 1.3;
    const QStringList texts = row.texts("texts", {"1", "2", "3", "4", "5", "6", "7", "8", "H"});
    return paintCells(row, texts.size(), [&](QPainter& painter, const QRect& cell, int index) {
        painter.setPen(QPen(row.colour("colour", kCurveColour), kRingWidth));
        painter.setBrush(Theme::kWell);
        // The pen is centred on the outline and reaches 0.65 pixels outwards, so an inset of 1
        // keeps the ring within the cell.
        painter.drawEllipse(QRectF(cell).adjusted(1, 1, -1, -1));
        drawCaption(painter, cell, texts[index], CaptionStyle{kFontSize + 1, Theme::kText, true}.adjustedBy(row));
    });
}

constexpr int kGeqStepDb = 10;

/// The lines fall on the same rows whether the unit boosts or only cuts.
QImage paintGeqGraph(const Row& row)
{
    using namespace GeqAxes;
    return paintCells(row, 1, [](QPainter& painter, const QRect& cell, int) {
        const Grid grid(painter, cell);
        for (int band = 0; band < kBandCount; ++band)
            grid.column(x(pointOfBand(band), cell.width()), Grid::kMinor);
        for (const int db : {-kGeqStepDb, 0, kGeqStepDb})
            grid.row(y(db, cell.height(), false), Grid::kMajor);
        for (const Decade& decade : kDecades) {
            // Lies on the thin line that the loop over the bands has already drawn here, and makes
            // it heavy.
            grid.column(x(pointOfBand(decade.geqBand), cell.width()), Grid::kMajor);
            grid.labelColumn(x(pointOfBand(decade.geqBand), cell.width()), decade.text);
        }
    });
}

QImage paintGeqScale(const Row& row)
{
    return paintCells(row, 1, [&](QPainter& painter, const QRect& cell, int) {
        const bool cutOnly = row.flag("cutOnly");
        // A scale that only cuts runs from 0 down the whole span; otherwise it runs from half the
        // span above 0 to half below.
        const int topDb = cutOnly ? 0 : GeqAxes::kSpanDb / 2;
        const int height = kLabelSize.height();
        for (int db = topDb; db >= topDb - GeqAxes::kSpanDb; db -= kGeqStepDb) {
            // Centres the label on its level: for a y of 50 it covers rows 46 to 54.
            const int top = qRound(GeqAxes::y(db, cell.height(), cutOnly)) - height / 2;
            const CaptionStyle style{kFontSize, db == 0 ? Theme::kText : Theme::kDim, false, Qt::AlignRight};
            // The labels at the ends would stick out by half their height, so they are pushed
            // inside: a top of -4 becomes 0. The cell must be at least as high as a label, or the
            // bounds of the clamp are reversed.
            drawCaption(painter, {0, std::clamp(top, 0, cell.height() - height), cell.width(), height}, signedText(db),
                        style.adjustedBy(row));
        }
    });
}

const Painter kDynamicsGraph("dynamicsGraph", paintDynamicsGraph);
const Painter kEqGraph("eqGraph", paintEqGraph);
const Painter kEqHandles("eqHandles", paintEqHandles);
const Painter kGeqGraph("geqGraph", paintGeqGraph);
const Painter kGeqScale("geqScale", paintGeqScale);

} // namespace
} // namespace Artwork
