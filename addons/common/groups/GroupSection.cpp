/*
 * Builds one section of a group window from its row: row heads, grid frame and clear buttons, with
 * a filler where the row names one. The widgets take their sizes from their pictures and from the
 * grid, so each is made before the parts that are placed against it. The window's two callbacks
 * supply what differs between windows, the contents of the row heads and the strip under the grid.
 * The grid itself is not scrolled here; the caller wraps its frame.
 */
#include "addons/common/groups/GroupSection.h"

#include "addons/common/forms/FormBuilders.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/controls/grid/CGrid.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

using namespace GroupMetrics;

constexpr QSize kClearButton{40, 15};
constexpr int kClearButtonX = 2;
constexpr int kClearImageRows = 3;
constexpr int kHeaderStates = 2;
constexpr char kPairModeAddress[] = "00kSetupPairMode/kPairMode";

const Form::Builder kImages(kGroupImagePrefix);

const GroupSectionRow& rowOf(const GroupWindowRow& window, GroupSide side)
{
    return side == GroupSide::Input ? window.input : window.output;
}

/// A frame that shows a picture and takes its size.
QLabel* addPicture(QWidget* parent, const QString& name, const QString& image, QPoint place = {})
{
    auto* picture = Form::add<QLabel>(parent, name, {});
    picture->setPixmap(kImages.loadImage(image));
    picture->setGeometry({place, picture->pixmap().size()});
    return picture;
}

CGrid* addGrid(QWidget* frame, const GroupWindowRow& window, const GroupSectionRow& row)
{
    auto* grid = new CGrid(frame);
    grid->setObjectName(row.named("_cGrid"));
    grid->setFocusPolicy(Qt::ClickFocus);
    grid->setBallImg(kImages.loadImage(window.ballImage));
    // The horizontal count is the number of rows, and the vertical count the number of columns.
    // Both are set before addGridFrame reads the grid's size.
    grid->setHorCount(row.rows);
    grid->setVerCount(row.columns);
    if (row.groupStart != 1)
        grid->setGroupIndexStart(row.groupStart);
    grid->move(0, kHeaderHeight);
    return grid;
}

/// The header strip, the grid, the strip under it and the line at its right.
QFrame* addGridFrame(QWidget* page, const GroupWindowRow& window, GroupSide side, CGrid*& grid)
{
    const GroupSectionRow& row = rowOf(window, side);
    auto* frame = Form::add<QFrame>(page, row.named("_grid"), {});
    const QString header = row.named("_label");
    const QString headerImage = row.named("_hor_bak");
    if (side == GroupSide::Input)
        kImages.addStateDisplay(frame, header, {}, headerImage, kHeaderStates, kPairModeAddress);
    else
        addPicture(frame, header, headerImage);
    grid = addGrid(frame, window, row);
    QWidget* bottom = window.bottomStrip(frame, side);
    // QRect::bottom() is the last line inside the rectangle, hence the 1: a grid at 26 that is 120
    // high ends at 145, and the strip begins at 146.
    bottom->move(0, grid->geometry().bottom() + 1);
    addPicture(frame, row.rightLine, row.rightLineImage, {grid->width(), 0});
    // The line stands outside the grid: beside a grid 926 wide it begins at 926, and the frame is
    // 928 wide.
    frame->resize(grid->width() + kRightLineWidth, bottom->geometry().bottom() + 1);
    return frame;
}

CButtonGroup* addClearButtons(QFrame* clearFrame, const GroupSectionRow& row)
{
    auto* group = new CButtonGroup(clearFrame, row.clearGroup);
    group->setObjectName(row.clearGroup);
    const QPixmap background = kImages.loadImage(row.clearImage);
    group->setBackground(background);
    group->setGeometry({{}, background.size()});
    clearFrame->resize(background.size());
    // Buttons are made in row order, and GroupAssignForm::clear takes the id that the group
    // reports as the row, counted from 0. The object names count from 1.
    for (int index = 0; index < row.rows; ++index) {
        // Centred on the row's cells.
        const QPoint place(kClearButtonX, rowY(index) - (kClearButton.height() - kCellSize) / 2);
        auto* button = new COnOffButton(group);
        button->setObjectName(row.named("_clear%1").arg(index + 1));
        kImages.dressButton(button, "dcamute_psw_clear", kClearImageRows);
        button->setGeometry({place, kClearButton});
        button->setUndoEnable(false);
        if (index == 0 && row.firstClearPushes)
            button->setToggleButton(false);
    }
    return group;
}

} // namespace

// The widgets belong to `page`, but the layout has no parent until the caller adds it to another
// one.
GroupSection buildGroupSection(QWidget* page, const GroupWindowRow& window, GroupSide side)
{
    const GroupSectionRow& row = rowOf(window, side);
    // Zeroed, so that `filler` stays null where the row names none; the caller tests for that.
    GroupSection section{};
    section.layout = new QHBoxLayout;
    section.layout->setSpacing(0);
    section.layout->setContentsMargins({});

    QLabel* rowHeads = addPicture(page, row.named("_group"), row.rowHeadImage);
    window.rowHeads(rowHeads, side);
    section.gridFrame = addGridFrame(page, window, side, section.grid);
    section.clearFrame = Form::add<QFrame>(page, row.clearFrame, {});
    section.clearGroup = addClearButtons(section.clearFrame, row);

    section.layout->addWidget(rowHeads, 0, Qt::AlignTop);
    section.layout->addWidget(section.gridFrame, 0, Qt::AlignTop);
    section.layout->addWidget(section.clearFrame, 0, Qt::AlignTop);
    if (row.filler) {
        section.filler = Form::add<QFrame>(page, row.filler, {});
        section.layout->addWidget(section.filler, 1);
    }
    // Keeps the layout from stretching the row heads and the clear buttons. The grid frame gets
    // its fixed size in wrapInScrollView.
    rowHeads->setFixedSize(rowHeads->size());
    section.clearFrame->setFixedSize(section.clearFrame->size());
    return section;
}
