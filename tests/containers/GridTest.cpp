/*
 * Operates a grid of assignment cells by mouse, keys and direct calls, and checks the outcome in
 * the memory, in the signals and in the painted pixels. The fixture sets the counts and the
 * address before it binds the grid, and recognises an assigned cell by the blue ball it drew
 * itself. Orientation and the choice between bit mask and number are made before the binding. The
 * tests range from layout and bit order through undo and confirmation to the exact regions that
 * are repainted.
 */
#include "memapi/CSimpleNotifier.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Questions.h"
#include "utilities/Theme.h"
#include "widgets/controls/grid/CGrid.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr QColor kGrey{200, 200, 200};

/// Collects what a widget is asked to paint.
struct PaintWatcher : QObject {
    // Qt drops an event filter when the filter object is destroyed, so a watcher on a test's stack
    // may go before the grid.
    explicit PaintWatcher(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Regions add up, as one change can arrive in several paint events. Returning false lets
        // the widget paint as usual.
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion next()
    {
        EXPECT_TRUE(waitUntil([this] { return !region.isEmpty(); }));
        // Emptying the region makes the following call report later paints only. Tests call this
        // once after show() to get rid of the first full paint.
        return std::exchange(region, {});
    }
    QRegion region;
};

class GridTest : public ConsoleTest {
protected:
    GridTest()
    {
        QPixmap ball(11, 11);
        // showsBall looks at the centre pixel of a cell, which the disc covers and the magenta
        // margin does not.
        ball.fill(Qt::magenta);
        QPainter painter(&ball);
        painter.setPen(Theme::kBlue);
        painter.setBrush(Theme::kBlue);
        painter.drawEllipse(1, 1, 8, 8);
        painter.end();
        grid->setBallImg(ball);
    }
    // The pointer is null if a test has deleted the grid itself, and deleting null does nothing.
    ~GridTest() override { delete grid; }

    // A row is a horizontal strip, so the number of rows goes to setHorCount and the number of
    // columns to setVerCount.
    void setUp(const QString& address, int rows, int columns)
    {
        grid->setHorCount(rows);
        grid->setVerCount(columns);
        grid->setNamedAddress(address);
        bind(*grid);
    }
    /// Sources down, against the sixteen outputs of the first slot.
    void setUpPorts(int offset, int alternateOffset = 0)
    {
        grid->setOrientation(CGrid::ChannelsDown);
        setUp("FEkPatchOutSlotOutSrc/kSlotOut1", 41, 16);
        const auto first = cellOf(memory(), "kPatchOutSlotOutSrc/kSlotOut1");
        // The ports are consecutive parameters of one element, so each column is appended as an
        // address of its own.
        for (int port = 0; port < 16; ++port)
            grid->appendAddress(first.element, short(first.parameter + port), 0, offset, alternateOffset);
    }

    QPoint centre(int column, int row) const
    {
        QRect cell;
        grid->index2PixelRect({column, row}, cell);
        return cell.center();
    }
    void click(int column, int row) { drag(*grid, {centre(column, row)}); }
    QColor colourAt(int column, int row) { return grid->grab().toImage().pixelColor(centre(column, row)); }
    bool showsBall(int column, int row) { return colourAt(column, row) == Theme::kBlue; }

    QPointer<CGrid> grid = new CGrid;
};

TEST_F(GridTest, SizeFollowsCountsAndLists)
{
    grid->setHorCount(2);
    grid->setVerCount(4);
    // Lines lie only between cells: four columns have three, of 1, 2 and 1 pixels, and two rows
    // have one of 2.
    EXPECT_EQ(grid->size(), QSize(4 * 13 + 1 + 2 + 1, 2 * 13 + 2));

    grid->setCellWidths("20, ,60");
    grid->setGridHeights(" 4 ,11");
    grid->setVerCount(5);
    // The blank entry and the 60 leave their columns at 13, so only the first width counts. The 4
    // widens the one line between the two rows, and the 11 belongs to a line that does not exist
    // yet.
    EXPECT_EQ(grid->size(), QSize(20 + 4 * 13 + 1 + 2 + 1 + 2, 2 * 13 + 4));
    QRect cell;
    grid->index2PixelRect({1, 1}, cell);
    // The second cell starts at 20 + 1 across and 13 + 4 down. Its rectangle is 14 wide, one more
    // than the cell.
    EXPECT_EQ(cell, QRect(21, 17, 14, 14));

    grid->setCellHeight(1, 60);
    // Row 2 and line -1 do not exist, so both calls must change nothing.
    grid->setCellHeight(2, 5);
    grid->setGridWidth(-1, 5);
    EXPECT_EQ(grid->size(), QSize(78, 13 + 4 + 60));

    click(0, 0);
    // No address is bound in this test, so there is no value to read.
    EXPECT_EQ(grid->getValue(0, false), -1);
    grid->setHorCount(0);
    EXPECT_EQ(grid->size(), QSize(0, 0));
    // Without rows the cursor has no cell to stand on, and the keys must simply do nothing.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
}

TEST_F(GridTest, MouseAndKeysAssignMuteGroupsAcrossThreeKindsOfChannel)
{
    setUp("FEkMixGroup/kMuteAssign;08FEkMatrixGroup/kMuteAssign;04FEkStereoGroup/kMuteAssign", 8, 34);
    auto* indicator = CSimpleNotifier::Create(memory(), grid, "FEkStereoGroup/kMuteAssign", 2, nullptr);
    settle();
    QSignalSpy indicated(indicator, &CSimpleNotifier::valueChanged);
    QSignalSpy keyMoves(grid, &CGrid::kbCursorMoved);

    click(3, 1);
    moveMouse(*grid, centre(31, 0), Qt::NoButton);
    QTest::keyClick(grid, Qt::Key_Return);
    // The pointer left the cursor at (31, 0), where Return has set matrix channel 7. Right and
    // Down lead to (32, 1) for the first Space. Of the next two Rights the second finds no column
    // after 33, so the last Space sets (33, 1).
    for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(grid, key);
    settle();
    EXPECT_EQ(get("kMixGroup/kMuteAssign", 3), 2);
    EXPECT_EQ(get("kMatrixGroup/kMuteAssign", 7), 1);
    EXPECT_EQ(get("kStereoGroup/kMuteAssign", 0), 2);
    EXPECT_EQ(indicated, QList<QVariantList>{{2}});
    EXPECT_EQ(keyMoves.last(), (QVariantList{33, 1}));
    EXPECT_TRUE(showsBall(33, 1));
    savePicture(*grid, "grid-mute");

    grid->clearRow(1);
    EXPECT_FALSE(showsBall(3, 1) || showsBall(33, 1));
    EXPECT_TRUE(showsBall(31, 0));
    // The first undo brings back the whole cleared row, the second takes back just the last key's
    // assignment.
    memory().MAPI_performUndoRedo(false);
    EXPECT_TRUE(showsBall(3, 1) && showsBall(33, 1));
    memory().MAPI_performUndoRedo(false);
    EXPECT_TRUE(showsBall(32, 1) && !showsBall(33, 1));
}

TEST_F(GridTest, ADragPastTheEdgeTogglesNothingAndKeepsTheCursorInside)
{
    setUp("FEkInputMute/kMuteAssign", 4, 8);
    drag(*grid, {centre(0, 0), {-20, 5}});
    drag(*grid, {centre(7, 3), {900, 900}});
    EXPECT_EQ(get("kInputMute/kMuteAssign", 0) | get("kInputMute/kMuteAssign", 7), 0);
    // The cursor stayed in the corner cell (7, 3) where the second drag began, so the key sets bit
    // 3, which is 8.
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(get("kInputMute/kMuteAssign", 7), 8);
}

TEST_F(GridTest, BitsFollowStartOrderAndTheAllField)
{
    // An order names ranges of channels, each followed by the bits of its fields in turn. The
    // clicks go to channel 2: in the second row the range 0 to 63 gives field 5 bit 6, so 0x20
    // becomes 0x60. Malformed ranges and a bit of 40 fall back to the plain order, and a blank
    // entry keeps its place. A start of 7 puts field 0 on bit 6.
    const struct {
        int start;
        const char* order;
        // Where field 0 is the all field, it and the others exclude each other: field 3 turns 0x1
        // into 0x8, and field 0 turns 0xA into 0x1.
        int all, field, before, after;
    } cases[] = {
        {7, "", -1, 0, 0, 0x40},
        {1, "0,1:7;0, 63 : 0,1,2,3,4,6,5,7", -1, 5, 0x20, 0x60},
        {1, "3,9:1,0;2:4;2,2:4:4", -1, 0, 0, 0x1},
        {1, "0,63:40", -1, 0, 0, 0x1},
        {1, "0,63:1,,0", -1, 2, 0, 0x1},
        {1, "0,63:0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,5,5,5", -1, 33, 0, 0x2},
        {1, "", 0, 3, 0x1, 0x8},
        {1, "", 0, 3, 0x9, 0},
        {1, "", 0, 0, 0xA, 0x1},
    };
    for (const auto& each : cases) {
        // A new grid for each case keeps options from carrying over. It has no ball image, so the
        // result is read from the memory.
        delete grid;
        grid = new CGrid;
        grid->setGroupIndexStart(each.start);
        grid->setBitOrder(each.order);
        grid->setAllFieldIndex(each.all);
        setUp("FEkInputDCA/kDCAAssign", 34, 4);
        set("kInputDCA/kDCAAssign", 2, each.before);
        click(2, each.field);
        EXPECT_EQ(get("kInputDCA/kDCAAssign", 2), each.after) << "case " << &each - cases;
    }
}

TEST_F(GridTest, SetAllSkipsGreyCellsAndIsOneUndoStep)
{
    grid->setOrientation(CGrid::ChannelsDown);
    // Each rectangle is column, row, width and height. The first greys columns 3 to 5 in rows 56
    // to 63, and the second reaches far beyond the grid's 70 rows and 8 columns.
    grid->setDisabledRects("(3, 56, 3, 8);(0, 64, 80, 500)");
    setUp("FEkInputMute/kMuteAssign", 70, 8);
    set("kInputMute/kMuteAssign", 1, 1);

    grid->setAllChannelsForField(3, true);
    // Channel 1 keeps its bit 0 and gains bit 3, which makes 9.
    EXPECT_EQ(get("kInputMute/kMuteAssign", 1), 9);
    EXPECT_EQ(get("kInputMute/kMuteAssign", 55), 8);
    EXPECT_EQ(get("kInputMute/kMuteAssign", 56), 0);
    memory().MAPI_performUndoRedo(false);
    EXPECT_EQ(get("kInputMute/kMuteAssign", 1), 1);
    EXPECT_EQ(get("kInputMute/kMuteAssign", 55), 0);

    grid->setAllFieldsForChannel(56, 1);
    EXPECT_TRUE(showsBall(2, 56));
    EXPECT_EQ(colourAt(3, 56), kGrey);
    EXPECT_EQ(colourAt(7, 69), kGrey);
    grid->clearAll();
    EXPECT_EQ(get("kInputMute/kMuteAssign", 56) | get("kInputMute/kMuteAssign", 1), 0);
}

TEST_F(GridTest, AChannelHoldsTheNumberOfItsOneField)
{
    grid->setOrientation(CGrid::ChannelsDown);
    grid->setValueAsBitMask(false);
    // Twelve fields go, so column 136 stands for field 148 and stores 149, one more than the
    // field.
    grid->removeFieldRange(136, 147);
    setUp("FEkPatchInInput/kPatchIn", 64, 146);
    QSignalSpy updates(grid, &CGrid::patchUpdated);

    // The second click on column 2 clears the value to 0.
    for (const auto& [column, value] : {std::pair{2, 3}, {2, 0}, {135, 136}, {136, 149}}) {
        click(column, 9);
        EXPECT_EQ(grid->getValue(9, false), value);
        // The signal names the visible column, not the number that is stored.
        EXPECT_EQ(updates.last(), (QVariantList{9, column, value != 0}));
        EXPECT_EQ(showsBall(column, 9), value != 0);
    }
}

TEST_F(GridTest, APortAsksBeforeItChangesItsSource)
{
    setUpPorts(1);
    grid->setDisabledRects("(8, 24, 8, 17)");
    click(4, 2);
    // Connected after the first click, which therefore asks nothing. In the texts below, 6 is the
    // row, 4 the port and 7 the value, being the row plus the offset of 1.
    QObject::connect(grid, &CGrid::aboutToChangeValue, [](CGrid* asker, int channel, int field, int value) {
        const QString question = QString("%1 %2 %3").arg(channel).arg(field).arg(value);
        // The question runs an event loop of its own, in which the grid can be deleted, so the raw
        // pointer must not be used afterwards unchecked.
        const QPointer alive(asker);
        const bool yes = NS_Utilities::askYesNo(nullptr, "Confirmation", question);
        if (alive)
            asker->setChangeOperationCancelled(!yes);
    });
    DialogAnswers answers;
    answers.click(QMessageBox::No).click(QMessageBox::Yes);

    click(4, 6);
    EXPECT_TRUE(showsBall(4, 2) && !showsBall(4, 6));
    click(4, 6);
    EXPECT_TRUE(!showsBall(4, 2) && showsBall(4, 6));
    // This cell is grey, so no third question may appear.
    click(9, 30);
    EXPECT_EQ(answers.texts, (QStringList{"6 4 7", "6 4 7"}));
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut10"), 0);

    // The grid goes while its own question is still open, and the key handler has to notice that
    // on return.
    answers.then([this](QDialog& question) {
        delete grid;
        question.accept();
    });
    // Sent directly, because QTest::keyClick would go on to send a release to the deleted grid.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, {});
    QApplication::sendEvent(grid, &space);
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut1"), 0);
}

TEST_F(GridTest, PortsUseTheAlternateOffsetAndSwappedChannels)
{
    setUpPorts(1, 152);
    grid->setAltChannelThreshold(36);
    grid->swapChannels(39, 192, 40, 191);
    // Rows below 36 store the row plus 1, the others the row plus 152: 35 gives 36 and 36 gives
    // 188. Rows 39 and 40 would give 191 and 192 but are swapped.
    for (const auto& [row, value] : {std::pair{35, 36}, {36, 188}, {40, 191}, {39, 192}}) {
        click(1, row);
        EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut2"), value);
        EXPECT_TRUE(showsBall(1, row));
    }
    EXPECT_EQ(grid->getValue(1, true), 190);
    EXPECT_EQ(grid->getValue(16, true), -1);
    click(1, 39);
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut2"), 0);
}

TEST_F(GridTest, FollowsItsPortsAlsoAfterANewBinding)
{
    setUpPorts(1);
    // A second binding must not cost the grid the ports that were appended after the first.
    bind(*grid);
    PaintWatcher painted(*grid);
    grid->show();
    painted.next();
    set("kPatchOutSlotOutSrc/kSlotOut9", 0, 5);
    // Output 9 is column 8, and source 5 less the offset of 1 is row 4.
    EXPECT_TRUE(painted.next().contains(centre(8, 4)));
}

TEST_F(GridTest, AutoUpdatesFollowEveryChannelWithOneNotifierEach)
{
    grid->setAutoUpdates(true);
    setUp("FEkInputMute/kMuteAssign", 8, 64);
    bind(*grid);
    // Binding twice must not leave two notifiers for a channel.
    EXPECT_EQ(grid->findChildren<CSimpleNotifier*>().size(), 64);
    grid->onUpdate();
    PaintWatcher painted(*grid);
    grid->show();
    painted.next();
    set("kInputMute/kMuteAssign", 40, 4);
    EXPECT_TRUE(painted.next().contains(centre(40, 2)));
}

TEST_F(GridTest, ThePointerRepaintsOnlyTheBarsThatMove)
{
    grid->setOrientation(CGrid::ChannelsDown);
    grid->setValueAsBitMask(false);
    grid->setDisabledRects("(20, 4, 6, 5)");
    setUp("FEkPatchInInput/kPatchIn", 64, 158);
    PaintWatcher painted(*grid);
    grid->show();
    QEnterEvent enter({}, {}, {});
    QApplication::sendEvent(grid, &enter);
    moveMouse(*grid, centre(10, 10), Qt::NoButton);
    painted.next();

    moveMouse(*grid, centre(11, 10), Qt::NoButton);
    // Only the vertical bar moves, as the row stays the same. It is 3 pixels wide, and the next
    // column lies 14 further on, a cell of 13 and a line of 1.
    const QRegion bar(centre(10, 0).x() - 1, 0, 3, grid->height());
    EXPECT_EQ(painted.next(), bar + bar.translated(14, 0));

    // Piece by piece must give what a whole paint gives.
    moveMouse(*grid, centre(22, 6), Qt::NoButton);
    painted.next();
    // The screen holds what the partial paints left, while grab() paints everything anew. Both are
    // brought to one format so that only the pixels count.
    const QImage shown = grid->screen()->grabWindow(grid->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == grid->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(colourAt(22, 40), QColor(Qt::red));
    savePicture(*grid, "grid-patch");
}

} // namespace
