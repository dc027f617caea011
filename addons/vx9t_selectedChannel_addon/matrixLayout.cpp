/*
 * Fills a four-column grid with send cells. Each cell is placed and then announced by signal, so
 * that a listener can take it up, and cells with an even index also bring a pair button, announced
 * in the same way.
 */
#include "addons/vx9t_selectedChannel_addon/matrixLayout.h"

#include "addons/vx9t_selectedChannel_addon/CSendCell.h"

namespace {

constexpr int kCellsPerLine = 4;
constexpr QSize kSpacing{15, 5};
constexpr QSize kPairButtonSize{15, 15};

} // namespace

matrixLayout::matrixLayout(QWidget* parent, const QPoint& origin, int id, int count)
    : CGridLayout(parent, origin, id, count, kCellsPerLine, kSpacing.width(), kSpacing.height(), true, {})
{
}

QWidget* matrixLayout::createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id)
{
    const int number = id + cellIndex;
    auto* cell = new CSendCell(groupFrame, number);
    cell->move(*cellPos);
    emit mixDialCreated(cell);

    if (cellIndex % 2 == 0) {
        QRect place({}, kPairButtonSize);
        // Centres the button in the gap left of the cell: 7 pixels out and 42 down for a cell 84
        // high.
        place.moveCenter(*cellPos + QPoint(-kSpacing.width() / 2, cell->height() / 2));
        auto* button = Form::add<COnOffButton>(groupFrame, QStringLiteral("pair_button_%1").arg(number), place);
        Form::Builder(kFormImages).dressButton(button, "nsw_pair", 2);
        emit pairCreated(button);
    }
    return cell;
}
