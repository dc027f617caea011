/*
 * Checks the Mute and DCA group windows as windows of their own: the assign grids, masters, safes,
 * clear buttons, names and keyboard cursor. openWindow puts the window into m_window, and the
 * lookups and clicks that follow work on that one. Input goes to real widgets and is then compared
 * with the parameters, where a group is one bit of a channel's assign value. Tables of cases tie a
 * cell or button to the element, channel and bit it must change.
 */
#include "addons/common/AddOnIds.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/grid/CGrid.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Window { Mute, DCA };

/// The margin that the view keeps around the cursor's cell: twice the cell and its line, and 2.
constexpr int kCursorMargin = 28;

// Starts with no window open; a test has to call openWindow before it uses find, click, showsBall
// or press.
class GroupWindows : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    // Throws instead of returning a null window, because the result is a reference and the helpers
    // use m_window without checking it.
    QWidget& openWindow(Window which)
    {
        m_window = open(which == Window::Mute ? AddOnIds::kMuteAddOn : AddOnIds::kDCAAddOn);
        if (!m_window)
            throw std::runtime_error("The window did not open");
        return *m_window;
    }

    // Searches m_window alone, even when another window is in front. A missing name throws, with
    // the name in the message.
    template <typename Widget = QWidget>
    Widget& find(const QString& name)
    {
        auto* widget = m_window->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    // In a cell, x is the column and y the row. The point returned is in the grid's own
    // coordinates, so it has to be mapped before use in another widget.
    QPoint centre(const CGrid& grid, QPoint cell)
    {
        QRect rect;
        grid.index2PixelRect(cell, rect);
        return rect.center();
    }
    // Scrolls the cell into view before clicking it, since the grid can be wider than its view.
    void click(const QString& gridName, QPoint cell)
    {
        auto& grid = find<CGrid>(gridName);
        // Three parents up: the grid lies in a frame, the frame in the viewport, and the viewport
        // in the scroll area. Another layer of widgets would make the cast yield null.
        auto* view = qobject_cast<QScrollArea*>(grid.parentWidget()->parentWidget()->parentWidget());
        ASSERT_TRUE(view);
        scrollTo(*view, grid, cell);
        drag(grid, {centre(grid, cell)});
        settle();
    }
    void scrollTo(QScrollArea& view, const CGrid& grid, QPoint cell)
    {
        // ensureVisible expects coordinates of the scrolled widget, not of the grid inside it.
        const QPoint inFrame = grid.mapTo(view.widget(), centre(grid, cell));
        view.ensureVisible(inFrame.x(), inFrame.y());
    }
    bool showsBall(const QString& gridName, QPoint cell, const QColor& ball)
    {
        auto& grid = find<CGrid>(gridName);
        // Compares the middle pixel with the exact colour. The grid is rendered into an image, so
        // the cell need not be scrolled into view.
        return grid.grab().toImage().pixelColor(centre(grid, cell)) == ball;
    }
    // Waits before the click and again after it until the button no longer counts as clicked, so
    // two presses in a row do not run into each other.
    void press(const QString& buttonName)
    {
        auto& button = find<COnOffButton>(buttonName);
        EXPECT_TRUE(waitUntil([&] { return !button.isClicked(); })) << qPrintable(buttonName);
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
        EXPECT_TRUE(waitUntil([&] { return !button.isClicked(); })) << qPrintable(buttonName);
    }
    void undo()
    {
        // Relies on undo being the first action of the Edit menu.
        menuItem("Edit")->menu()->actions().at(0)->trigger();
        settle();
    }
    // The key goes to whichever widget has the focus, so the program's window must be active
    // first.
    void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Becomes null once the window is deleted, which is what the tests wait for after close().
    QPointer<QWidget> m_window;
};

// A cell, given as column and row, and the bit of the element's channel that a click on it must
// toggle.
struct CellCase {
    Window window;
    const char* grid;
    QPoint cell;
    const char* element;
    int channel;
    int bit;
};

// One output grid covers several elements, so a column has to be turned into a channel of its own
// element: column 25 is matrix channel 1, while columns 32 and 33 are stereo channels 0 and 2. The
// rows of the DCA output grid begin at DCA 7, so row 0 is bit 6 and row 1 is bit 7.
constexpr CellCase kCells[] = {
    {Window::Mute, "mutg_in_cGrid", {0, 2}, "kInputMute/kMuteAssign", 0, 2},
    {Window::Mute, "mutg_out_cGrid", {33, 7}, "kStereoGroup/kMuteAssign", 2, 7},
    {Window::Mute, "mutg_out_cGrid", {25, 0}, "kMatrixGroup/kMuteAssign", 1, 0},
    {Window::DCA, "dcag_in_cGrid", {47, 4}, "kInputDCA/kDCAAssign", 47, 4},
    {Window::DCA, "dcag_out_cGrid", {33, 0}, "kStereoDCA/kDCAAssign", 2, 6},
    {Window::DCA, "dcag_out_cGrid", {32, 1}, "kStereoDCA/kDCAAssign", 0, 7},
};

class GroupCells : public GroupWindows, public testing::WithParamInterface<CellCase> {};

TEST_P(GroupCells, AClickTogglesTheRowsBitOfTheColumnsChannelAndUndoTakesItBack)
{
    const CellCase& cell = GetParam();
    openWindow(cell.window);
    const QColor ball = cell.window == Window::Mute ? Theme::kRed : Theme::kAmber;
    // All bits but the one under test. For bit 2 this is 0xFB, and the click must give 0xFF; a
    // click that disturbed another row's bit would show as well.
    const int kOtherBits = 0xFF & ~(1 << cell.bit);
    set(cell.element, cell.channel, kOtherBits);
    settle();
    EXPECT_FALSE(showsBall(cell.grid, cell.cell, ball));

    click(cell.grid, cell.cell);
    EXPECT_EQ(get(cell.element, cell.channel), kOtherBits ^ (1 << cell.bit));
    EXPECT_TRUE(showsBall(cell.grid, cell.cell, ball));
    undo();
    EXPECT_EQ(get(cell.element, cell.channel), kOtherBits);
    EXPECT_FALSE(showsBall(cell.grid, cell.cell, ball));

    // The grid observes one channel of its own; the window makes it follow all of them.
    set(cell.element, cell.channel, 1 << cell.bit);
    settle();
    EXPECT_TRUE(showsBall(cell.grid, cell.cell, ball));
}

// The empty prefix leaves the suite's name as it is; the test runs once for each cell of the
// table.
INSTANTIATE_TEST_SUITE_P(, GroupCells, testing::ValuesIn(kCells));

// A button and the channel that must hold 1 after it is pressed once.
struct SwitchCase {
    const char* button;
    const char* element;
    int channel;
};

// Names count from 1 and channels from 0, so safe_5 is channel 4 and safe_17 is 0x10. The names
// with L and R come later: 1L is 0x30, or 48, and F4R is 0x3F, or 63.
constexpr SwitchCase kSwitches[] = {
    {"mutg_in_mute1_2", "kSceneMuteMaster/kMuteMaster", 0},   {"mutg_out_mute3", "kSceneMuteMaster/kMuteMaster", 2},
    {"mutg_in_safe_1", "kMuteSafeInput/kMuteSafeOn", 0},      {"mutg_in_safe_5", "kMuteSafeInput/kMuteSafeOn", 4},
    {"mutg_in_safe_17", "kMuteSafeInput/kMuteSafeOn", 0x10},  {"mutg_in_safe_1L", "kMuteSafeInput/kMuteSafeOn", 0x30},
    {"mutg_in_safe_F4R", "kMuteSafeInput/kMuteSafeOn", 0x3F}, {"mutg_out_safe_3", "kMuteSafeMix/kMuteSafeOn", 2},
    {"mutg_out_safe_11", "kMuteSafeMix/kMuteSafeOn", 10},     {"mutg_out_safe_M2", "kMuteSafeMatrix/kMuteSafeOn", 1},
    {"mutg_out_safe_STB", "kMuteSafeStereo/kMuteSafeOn", 2},
};

TEST_F(GroupWindows, MastersAndSafesStayOnTogetherAndAreShownByANewWindow)
{
    openWindow(Window::Mute);
    // All buttons are pressed before any is checked, so one that released another would be found.
    for (const SwitchCase& sw : kSwitches)
        press(sw.button);
    set("kInputMute/kMuteAssign", 2, 0b101);
    set("kMixGroup/kMuteAssign", 0, 0b1000'0001);
    settle();
    savePicture(*m_window, "mute-group");
    for (const SwitchCase& sw : kSwitches) {
        EXPECT_EQ(get(sw.element, sw.channel), 1) << sw.button;
        EXPECT_TRUE(find<COnOffButton>(sw.button).isOn()) << sw.button;
    }
    // These two were not pressed. They show the same masters as mutg_in_mute1_2 and mutg_out_mute3
    // in the other section, and must light with them.
    EXPECT_TRUE(find<COnOffButton>("mutg_out_mute1").isOn() && find<COnOffButton>("mutg_in_mute3_2").isOn());
    // Channel 1 lies between the stereo channels 0 and 2 and has no button in the table, so it
    // must stay 0; so must input channel 1.
    EXPECT_EQ(get("kMuteSafeStereo/kMuteSafeOn", 1), 0);
    EXPECT_EQ(get("kMuteSafeInput/kMuteSafeOn", 1), 0);

    m_window->close();
    // Only when the old window is deleted does the next one have to take its lights from the
    // parameters.
    ASSERT_TRUE(waitUntil([this] { return !m_window; }));
    openWindow(Window::Mute);
    for (const SwitchCase& sw : kSwitches)
        EXPECT_TRUE(find<COnOffButton>(sw.button).isOn()) << sw.button;
}

TEST_F(GroupWindows, AClearAsksAndEmptiesOneRowOfOneGridAsOneUndoStep)
{
    openWindow(Window::DCA);
    // DCA 2 is bit 1 because the bits count from 0.
    constexpr int kDca2 = 1 << 1;
    constexpr int kDca3 = 1 << 2;
    set("kInputDCA/kDCAAssign", 1, kDca2 | kDca3);
    set("kInputDCA/kDCAAssign", 6, kDca2);
    set("kMixDCA/kDCAAssign", 0, kDca2);
    settle();

    DialogAnswers user;
    // Return takes the question's default answer. The assignment must survive it, so the default
    // is not to clear.
    user.then([](QDialog& question) { QTest::keyClick(&question, Qt::Key_Return); });
    press("dcag_in_clear2");
    EXPECT_EQ(user.texts, QStringList{"Clear DCA 2 Assigns?"});
    EXPECT_EQ(user.captions, QStringList{"CONFIRMATION"});
    EXPECT_EQ(get("kInputDCA/kDCAAssign", 6), kDca2);

    user.click(QMessageBox::Yes);
    press("dcag_in_clear2");
    // Channel 1 held both bits, 6, and keeps only that of DCA 3, which is 4. The mix channel
    // belongs to the output grid and keeps its DCA 2.
    EXPECT_EQ(get("kInputDCA/kDCAAssign", 1), kDca3);
    EXPECT_EQ(get("kInputDCA/kDCAAssign", 6), 0);
    EXPECT_EQ(get("kMixDCA/kDCAAssign", 0), kDca2);
    // A single undo must bring back both input channels.
    undo();
    EXPECT_EQ(get("kInputDCA/kDCAAssign", 1), kDca2 | kDca3);
    EXPECT_EQ(get("kInputDCA/kDCAAssign", 6), kDca2);

    user.click(QMessageBox::No);
    press("dcag_out_clear2");
    // The second output row is DCA 8, since that section begins with DCA 7.
    EXPECT_EQ(user.texts.last(), "Clear DCA 8 Assigns?");
}

TEST_F(GroupWindows, ADcaNameIsEditedInEitherSectionAndHoldsFourCharacters)
{
    openWindow(Window::DCA);
    // The first output name and the seventh input name belong to the same DCA, so an edit of one
    // must show in the other.
    auto& output = find<CNameEditor>("dcag_out_name1");
    auto& input = find<CNameEditor>("dcag_in_name7");
    const QString stored = input.text();
    EXPECT_FALSE(stored.isEmpty());

    QTest::mouseClick(&output, Qt::LeftButton);
    output.selectAll();
    QTest::keyClicks(&output, "KEYSX");
    // The fifth character is refused while typing, before the name is stored.
    EXPECT_EQ(output.text(), "KEYS");
    QTest::keyClick(&output, Qt::Key_Return);
    settle();
    EXPECT_EQ(input.text(), "KEYS");
    EXPECT_EQ(find<CNameEditor>("dcag_out_name2").text(), find<CNameEditor>("dcag_in_name8").text());
    // Opens another window without changing m_window, so the editors held above and later calls of
    // find still mean the group window. Its seventh name, at index 6, is DCA 7.
    const QList<CNameEditor*> stripNames = choose("Windows/DCA")->findChildren<CNameEditor*>();
    ASSERT_EQ(stripNames.size(), 8);
    EXPECT_EQ(stripNames[6]->text(), "KEYS");

    QTest::mouseClick(&input, Qt::LeftButton);
    input.selectAll();
    QTest::keyClicks(&input, "AB");
    // Escape drops the typed "AB", and the stored name returns in both sections.
    QTest::keyClick(&input, Qt::Key_Escape);
    settle();
    EXPECT_EQ(input.text(), "KEYS");
    EXPECT_EQ(output.text(), "KEYS");
}

// The first part of a section's object names and the number of rows, which is also its number of
// clear buttons.
struct SectionCase {
    Window window;
    const char* stem;
    int rows;
};

constexpr SectionCase kSections[] = {
    {Window::DCA, "dcag_in", 8},
    {Window::DCA, "dcag_out", 2},
    {Window::Mute, "mutg_in", 8},
    {Window::Mute, "mutg_out", 8},
};

TEST_F(GroupWindows, EachSectionNamesItsPartsAfterItsStemAndHasAClearButtonARow)
{
    for (const SectionCase& section : kSections) {
        openWindow(section.window);
        const QString stem = section.stem;
        for (const char* part : {"_display", "_group", "_grid", "_label", "_cGrid", "_clear1"})
            EXPECT_EQ(m_window->findChildren<QWidget*>(stem + part).size(), 1) << qPrintable(stem + part);
        // The last row has its button and there is none beyond it: for dcag_out, _clear2 exists
        // and _clear3 does not.
        EXPECT_TRUE(m_window->findChild<QWidget*>(stem + QString("_clear%1").arg(section.rows)));
        EXPECT_FALSE(m_window->findChild<QWidget*>(stem + QString("_clear%1").arg(section.rows + 1)));
        m_window->close();
        // openWindow runs again for the next section, so the old window must be gone first.
        ASSERT_TRUE(waitUntil([this] { return !m_window; }));
    }
}

TEST_F(GroupWindows, EachAddOnAnswersForItsOwnWindowOnly)
{
    // Both windows are open at once, so an add-on could mistake the other's window for its own.
    QWidget* windows[] = {open(AddOnIds::kMuteAddOn), open(AddOnIds::kDCAAddOn)};
    const QUuid ids[] = {AddOnIds::kMuteAddOn, AddOnIds::kDCAAddOn};
    for (int own = 0; own < 2; ++own) {
        IGenericEditorPluginInterface* addOn = nullptr;
        ASSERT_EQ(services().FindAddOn(ids[own], &addOn), S_OK);
        HRESULT result = E_FAIL;
        EXPECT_TRUE(addOn->GetEditorExtensions(windows[own], &result));
        EXPECT_EQ(result, S_OK);
        // Reset so that the S_OK below can only have been written by the second call. A foreign
        // window yields no extensions, but that is not an error.
        result = E_FAIL;
        EXPECT_FALSE(addOn->GetEditorExtensions(windows[1 - own], &result)) << own;
        EXPECT_EQ(result, S_OK);
    }
}

TEST_F(GroupWindows, TheArrowKeysWalkTheInputGridAndItsViewFollows)
{
    openWindow(Window::DCA);
    savePicture(*m_window, "dca-group");
    auto& grid = find<CGrid>("dcag_in_cGrid");
    window().activateWindow();
    // Without an active window no widget has the focus, and pressKey would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    settle();
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    auto* view = qobject_cast<QScrollArea*>(grid.parentWidget()->parentWidget()->parentWidget());
    auto* outputView =
        qobject_cast<QScrollArea*>(find("dcag_out_cGrid").parentWidget()->parentWidget()->parentWidget());
    ASSERT_TRUE(view && outputView);
    // The walk can only test scrolling if the grid is wider than its view.
    ASSERT_LT(view->viewport()->width(), grid.width());
    QSignalSpy moves(&grid, &CGrid::kbCursorMoved);

    // verCount gives the number of columns here. The cursor starts in column 0, so the walk begins
    // with column 1.
    const int lastColumn = grid.verCount() - 1;
    const QScrollBar& bar = *view->horizontalScrollBar();
    for (int column = 1; column <= lastColumn; ++column) {
        pressKey(Qt::Key_Right);
        ASSERT_EQ(moves.last(), (QVariantList{column, 0}));
        // Measured in the viewport, so it shows where the cell appears after scrolling. In a view
        // 400 wide, the cell is held at 372 while the bar is between its ends.
        const int x = grid.mapTo(view->viewport(), centre(grid, {column, 0})).x();
        // Walking right, the view stands still until the cell comes within the margin, and then keeps it there.
        if (bar.value() > 0 && bar.value() < bar.maximum())
            EXPECT_EQ(x, view->viewport()->width() - kCursorMargin) << column;
        else
            EXPECT_LE(x, view->viewport()->width() - (bar.value() == 0 ? kCursorMargin : 0)) << column;
    }
    EXPECT_EQ(bar.value(), bar.maximum());
    // The output section has a view of its own, which must not follow the input grid's cursor.
    EXPECT_EQ(outputView->horizontalScrollBar()->value(), 0);
    // Right in the last column has no effect, so after Down the cursor is in that same column, one
    // row lower.
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(moves.last(), (QVariantList{lastColumn, 1}));

    for (int column = lastColumn - 1; column >= 0; --column) {
        pressKey(Qt::Key_Left);
        const int x = grid.mapTo(view->viewport(), centre(grid, {column, 1})).x();
        // Walking left, the cell is held at the margin from the left edge instead. At either end
        // of the bar the view cannot move further, so the position is not checked there.
        if (bar.value() > 0 && bar.value() < bar.maximum()) {
            EXPECT_EQ(x, kCursorMargin) << column;
        }
    }
    EXPECT_EQ(bar.value(), 0);
    const QSize size = m_window->size();
    // Minimum and maximum share the height 550, so only the width can change.
    EXPECT_EQ(m_window->minimumSize(), QSize(530, 550));
    EXPECT_EQ(m_window->maximumSize(), QSize(1117, 550));
    EXPECT_GE(size.width(), 682);
}

} // namespace
