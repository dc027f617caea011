/*
 * Drives the patch grid windows by menu, mouse and keyboard, and compares what a grid draws with
 * what the console's memory holds. Cells are addressed by column and row from 0, while a stored
 * patch counts its source from 1 and uses 0 for none, so a click in column 6 of the input patch
 * stores 7. Answers to questions are queued on the user object before the click that raises them.
 * Two tests leave the usual path: one builds its window by hand on a memory that refuses, the
 * other deletes the window while its question is open.
 */
#include "addons/common/AddOnIds.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/patch/PatchTest.h"
#include "tests/patch/RefusingMemory.h"
#include "widgets/controls/COnOffButton.h"

namespace {

constexpr char kInputPatch[] = "kPatchInInput/kPatchIn";
constexpr int kInputRows = 64;

class PatchGridTest : public PatchTest {
protected:
    void press(QWidget& window, const char* button)
    {
        auto* found = window.findChild<COnOffButton*>(button);
        // A button that still shows its last click is waited for first. A failed ASSERT leaves
        // only this helper, so the calling test goes on with its next line.
        ASSERT_TRUE(found && found->isVisible() && waitUntil([&] { return !found->isClicked(); })) << button;
        QTest::mouseClick(found, Qt::LeftButton);
        settle();
    }

    // A snapshot of all 64 rows, so that a test can show that nothing changed anywhere and not
    // just in the row it touched.
    std::vector<int> inputPatches()
    {
        std::vector<int> values;
        for (int channel = 0; channel < kInputRows; ++channel)
            values.push_back(get(kInputPatch, channel));
        return values;
    }
};

TEST_F(PatchGridTest, EveryItemOpensANewWindowWithItsRowsAndColumnsLabelled)
{
    struct Window {
        const char* item;
        int rows;
        // One entry for each grid of the window, in the order in which findChildren returns them;
        // the insert windows have two.
        std::vector<int> columns;
        std::vector<QSize> grids;
        const char* firstRow;
        const char* lastRow;
    };
    const Window kWindows[] = {
        {"Input Patch", 64, {146}, {{2115, 988}}, "CH 1", "FX4R"},
        {"Input Insert Patch", 56, {98, 158}, {{1419, 864}, {2289, 864}}, "CH 1", "ST4R"},
        {"Output Insert Patch", 39, {98, 158}, {{1419, 601}, {2289, 601}}, "MIX 1", "MONITOR C"},
        {"Direct Out Patch", 56, {70}, {{1013, 864}}, "CH 1", "ST4R"},
        {"Output Patch", 41, {86}, {{1245, 633}}, "MIX 1", "OSC"},
    };
    for (const Window& expected : kWindows) {
        SCOPED_TRACE(expected.item);
        // The item is chosen twice on purpose: the second choice must give a window of its own,
        // and the checks below run on that one.
        QWidget& first = open(expected.item);
        QWidget& window = open(expected.item);
        EXPECT_NE(&first, &window);
        EXPECT_EQ(window.windowTitle(), expected.item);
        EXPECT_GE(window.width(), 685);
        EXPECT_GE(window.height(), 521);

        const QList<CGrid*> grids = window.findChildren<CGrid*>();
        // The loop below indexes the expected columns by grid, so a differing count has to end the
        // test here.
        ASSERT_EQ(grids.size(), qsizetype(expected.columns.size()));
        for (int index = 0; CGrid * grid : grids) {
            // The names run crosswise to the table: verCount is the number of columns and horCount
            // the number of rows.
            EXPECT_EQ(grid->verCount(), expected.columns[index++]);
            EXPECT_EQ(grid->horCount(), expected.rows);
            EXPECT_EQ(header(*grid, "columnHeader")->width(), grid->width());
        }
        // The column header is exactly as wide as its grid, but the row header must be higher than
        // the grid it labels.
        EXPECT_GT(header(*grids[0], "rowHeader")->height(), grids[0]->height());
        EXPECT_EQ(rowLabel(window, 0).text(), expected.firstRow);
        EXPECT_EQ(rowLabel(window, expected.rows - 1).text(), expected.lastRow);
        for (int row = 0; row < expected.rows; ++row)
            EXPECT_FALSE(rowLabel(window, row).text().isEmpty()) << row;
        services().CloseEditorWindow(nullptr);
    }
}

TEST_F(PatchGridTest, TheInputPatchShowsTheFactoryPatchAndAClickPatchesAtOnce)
{
    QWidget& window = open("Input Patch");
    CGrid& sources = grid(window);
    // Each pair is a column and a row. Up to row 55 the two agree, then row 56 jumps to column
    // 120, where the effect returns begin.
    for (const auto& [column, row] : {std::pair{0, 0}, {47, 47}, {55, 55}, {120, 56}, {127, 63}})
        EXPECT_TRUE(showsBall(sources, column, row)) << row;

    clickCell(sources, 6, 2);
    // Column 6 is the seventh source, so 7 is stored. The ball has to leave column 2, since an
    // input has one source.
    EXPECT_EQ(get(kInputPatch, 2), 7);
    EXPECT_TRUE(showsBall(sources, 6, 2));
    EXPECT_FALSE(showsBall(sources, 2, 2));

    QWidget* selected = choose("Windows/Selected Channel/Main View");
    set("kBackupKeySelect/kKeySelectSelCh", 0, 2);
    // Channel 2 is the row just clicked. A window of another kind must read the same patch and
    // name source 7 as AD 7.
    EXPECT_EQ(selected->findChild<QWidget*>("csInPatchPopup")->property("text").toString(), "AD 7");

    choose("Edit/Undo");
    settle();
    // Undo has to bring back source 3, which the row had before the click, and not just empty the
    // row.
    EXPECT_EQ(get(kInputPatch, 2), 3);
    EXPECT_TRUE(showsBall(sources, 2, 2));
}

TEST_F(PatchGridTest, TheInputPatchHasNoColumnsForTheGeqReturns)
{
    constexpr int kColumns = 146;
    constexpr int kFirstAfterGeqs = 149; // the source after GEQ 12, shown in column 136
    // By position alone, source 149 would stand in column 148. It stands in column 136, so twelve
    // sources are passed over, 137 to 148, and 140 is one of them.
    constexpr int kGeq4 = 140;
    set(kInputPatch, 3, kFirstAfterGeqs);
    set(kInputPatch, 4, kGeq4);
    CGrid& sources = grid(open("Input Patch"));
    EXPECT_TRUE(showsBall(sources, 136, 3));
    const QImage picture = sources.grab().toImage();
    // Row 4 holds a source that has no column, so no cell of the row may show a ball. One picture
    // serves all 146 columns.
    for (int column = 0; column < kColumns; ++column)
        EXPECT_NE(picture.pixelColor(centre(sources, column, 4)), Theme::kBlue) << column;
}

TEST_F(PatchGridTest, WithConfirmPatchChangesAClickAsksAndNoOrEscapeChangesNothing)
{
    confirm(true, false);
    CGrid& sources = grid(open("Input Patch"));
    // The answer has to be waiting before the click, because the question is asked while the click
    // is being handled.
    user.click(QMessageBox::No);
    clickCell(sources, 6, 2);
    user.then([](QDialog& question) { QTest::keyClick(&question, Qt::Key_Escape); });
    clickCell(sources, 6, 2);
    // Both refusals must have raised the same question. It names the channel and the sources from
    // 1 and puts the old source first: row 2 is CH 3, and column 6 is AD 7.
    EXPECT_EQ(user.texts, QStringList(2, "Change Patch?\n[CH 3] : AD 3 -> AD 7"));
    EXPECT_EQ(user.captions.value(0), "Confirmation");
    EXPECT_EQ(get(kInputPatch, 2), 3);
    EXPECT_TRUE(showsBall(sources, 2, 2));

    user.click(QMessageBox::Yes);
    clickCell(sources, 6, 2);
    EXPECT_EQ(get(kInputPatch, 2), 7);
}

TEST_F(PatchGridTest, ClearAllAndPresetAskWhateverThePreferencesSay)
{
    QWidget& window = open("Input Patch");
    // The expected preset is read from the console before anything is changed, so the later
    // comparison needs no table of its own.
    const std::vector<int> factory = inputPatches();
    user.click(QMessageBox::No);
    press(window, "clearAllButton");
    EXPECT_EQ(inputPatches(), factory);

    user.click(QMessageBox::Yes);
    press(window, "clearAllButton");
    // The parentheses make 64 zeros; braces would make a vector of the two numbers 64 and 0.
    EXPECT_EQ(inputPatches(), std::vector(kInputRows, 0));
    EXPECT_FALSE(showsBall(grid(window), 0, 0));

    user.click(QMessageBox::No);
    press(window, "presetButton");
    EXPECT_EQ(inputPatches(), std::vector(kInputRows, 0));
    user.click(QMessageBox::Yes);
    press(window, "presetButton");
    // Each question appears twice, once for the No that changed nothing and once for the Yes.
    EXPECT_EQ(user.texts, QStringList({"Clear All Input Patches?", "Clear All Input Patches?",
                                       "Load Factory Presets to All Input Patches?",
                                       "Load Factory Presets to All Input Patches?"}));

    // CH 1-48 on AD 1-48, the stereo inputs on AD1L-AD4R, the effect returns on FX1L-FX4R.
    const std::vector<int> patches = inputPatches();
    // The preset is not simply row plus one: rows 47 and 48 hold 48 and 49, but row 56 holds 121.
    EXPECT_EQ(patches, factory);
    EXPECT_EQ(patches[47], 48);
    EXPECT_EQ(patches[48], 49);
    EXPECT_EQ(patches[56], 121);
    EXPECT_TRUE(showsBall(grid(window), 120, 56));
}

TEST_F(PatchGridTest, TalkbackAndTheOscillatorStandForEachOthersValues)
{
    constexpr char kSlotOutput5[] = "kPatchOutSlotOutSrc/kSlotOut5";
    constexpr int kTalkbackRow = 39;
    constexpr int kOscillatorRow = 40;
    CGrid& ports = grid(open("Output Patch"));
    clickCell(ports, 4, kTalkbackRow);
    // The last two rows are crossed against their values: row 39 stores 192, and 191 is shown in
    // row 40. A source therefore cannot be found by adding a constant to the row.
    EXPECT_EQ(get(kSlotOutput5, 0), 192);
    EXPECT_TRUE(showsBall(ports, 4, kTalkbackRow));

    set(kSlotOutput5, 0, 191);
    settle();
    // The value was changed in memory and not by a click, and the ball must still move from one
    // row to the other.
    EXPECT_TRUE(showsBall(ports, 4, kOscillatorRow));
    EXPECT_FALSE(showsBall(ports, 4, kTalkbackRow));

    // Only the MIX buses feed the effect inputs: the other rows' cells there take no click and ask nothing.
    confirm(true, true);
    // Confirmation is switched on but no answer is queued, so a question raised by one of these
    // clicks would not go unnoticed.
    for (const auto& [column, row] : {std::pair{64, 24}, {79, 40}, {70, 36}})
        clickCell(ports, column, row);
    EXPECT_EQ(get("kPatchOutEffectSrc/kEffectIn1", 0), 0);
    EXPECT_EQ(get("kPatchOutEffectSrc/kEffectIn1", 7), 0);
}

TEST_F(PatchGridTest, TheReturnMatrixFollowsItsCursorAndTheHeadersStayLevel)
{
    QWidget& window = open("Input Insert Patch");
    CGrid& sends = grid(window, 0);
    CGrid& returns = grid(window, 1);
    const auto level = [&] {
        for (CGrid* grid : {&sends, &returns}) {
            // The header is shifted left by as much as its grid is scrolled, which keeps each
            // label over its column.
            EXPECT_EQ(header(*grid, "columnHeader")->x(), -view(*grid).horizontalScrollBar()->value());
            // The positions are mapped to the window, because coordinates relative to different
            // parents could not be compared.
            EXPECT_EQ(grid->mapTo(&window, QPoint()).y(), returns.mapTo(&window, QPoint()).y());
        }
        EXPECT_EQ(header(sends, "rowHeader")->mapTo(&window, QPoint()).y(), sends.mapTo(&window, QPoint()).y());
    };

    view(returns).verticalScrollBar()->setValue(view(returns).verticalScrollBar()->maximum());
    settle();
    // Only the return grid was scrolled, so the send grid must have followed it vertically.
    // Horizontally the two stay apart, which is checked after the cursor has moved.
    EXPECT_GT(view(sends).verticalScrollBar()->value(), 0);
    level();

    returns.setFocus();
    // With 158 columns, 158 steps reach the last one from any starting column, and the surplus
    // steps must leave the cursor there.
    for (int step = 0; step < returns.verCount(); ++step)
        QTest::keyClick(&returns, Qt::Key_Right);
    settle();
    QRect last;
    returns.index2PixelRect({returns.verCount() - 1, 0}, last);
    // The grid is moved to a negative position as it scrolls, so the negated position is the top
    // left corner of the part in view, in the grid's own coordinates.
    const QRect shown(-returns.pos(), view(returns).viewport()->size());
    // The rectangle includes the first pixel after the cell, which the last cell lacks.
    EXPECT_TRUE(shown.contains(last.adjusted(0, 0, -1, -1))) << "the cursor walked out of sight";
    EXPECT_EQ(view(sends).horizontalScrollBar()->value(), 0);
    level();

    QTest::mouseMove(&returns, centre(returns, returns.verCount() - 1, 0));
    EXPECT_TRUE(waitUntil([&] { return isLit(window, 0); }));
    QTest::mouseMove(header(sends, "rowHeader"), {2, 2});
    // Leaving the grid for the row header has to put row 0 out again, though the pointer is still
    // inside the window.
    EXPECT_TRUE(waitUntil([&] { return !isLit(window, 0); }));
}

TEST_F(PatchGridTest, APortTableThatCannotBeResolvedLeavesTheGridInert)
{
    // The first window of the process resolves the table, so no other may open before this one.
    RefusingMemory refusing(memory());
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(services().FindAddOn(AddOnIds::kOutputPatchAddOn, &addOn), S_OK);
    HRESULT result = E_FAIL;
    // The window is declared after the refusing memory and so is destroyed before it; in the other
    // order it would be left pointing to a dead object.
    const std::unique_ptr<QWidget> window(addOn->CreateEditor(1, &result));
    ASSERT_TRUE(window);
    // The memory is handed over before the first show, so the window never works with one that
    // answers.
    addOn->GetEditorExtensions(window.get(), &result)->SetMemAPI(&refusing);
    window->show();
    settle();

    // Read as the input patch, row 0 would show its factory source in column 0.
    const std::vector<int> before = inputPatches();
    CGrid& ports = grid(*window);
    EXPECT_FALSE(showsBall(ports, 0, 0));
    clickCell(ports, 4, 2);
    // A grid without its port table must not fall back on the input patch, so all 64 inputs are
    // compared after the click.
    EXPECT_EQ(inputPatches(), before);
}

TEST_F(PatchGridTest, AWindowDeletedDuringItsQuestionWritesNothing)
{
    confirm(true, false);
    QPointer window = &open("Output Patch");
    // The window dies while its own click is still being handled. When the question returns, the
    // handler has to notice this and leave the port at 0.
    user.then([&](QDialog&) { delete window; });
    clickCell(grid(*window), 4, 0);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut5", 0), 0);
}

TEST_F(PatchGridTest, LibraryOpensTheInputOrTheOutputPatchLibrary)
{
    struct Library {
        const char* item;
        const char* call;
    };
    constexpr Library kLibraries[] = {
        {"Input Patch", "editor 7"},         {"Input Insert Patch", "editor 7"}, {"Direct Out Patch", "editor 7"},
        {"Output Insert Patch", "editor 8"}, {"Output Patch", "editor 8"},
    };
    for (const Library& library : kLibraries) {
        SCOPED_TRACE(library.item);
        QWidget& window = open(library.item);
        // Three windows in a row expect "editor 7". Without the reset, the call left by the one
        // before would satisfy the next.
        qApp->setProperty("lastCall", "");
        press(window, "libraryButton");
        EXPECT_EQ(qApp->property("lastCall").toString(), library.call);
        // The library button must come up again after the click and not stay down like a switch.
        EXPECT_FALSE(window.findChild<COnOffButton*>("libraryButton")->isDown());
    }
}

} // namespace
