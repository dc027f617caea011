/*
 * Drives a popup button and its grid of entries with simulated clicks and keys, then checks the
 * button's face, its signals and the parameter in the memory. The fixture makes popups with fixed
 * labels, or with the input port table, whose list loses entries 3 and 4 once it is built, so that
 * an entry's place and its value differ. Popups are set up first, open() then ties them to the
 * memory, and choose() clicks an entry. Two tests check the grid's layout alone, without a widget.
 */
#include "memapi/ValueTable.h"
#include "tests/selectors/FormTest.h"
#include "tests/support/Dialogs.h"
#include "utilities/Questions.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QScreen>

namespace {

constexpr char kPatch[] = "kPatchInInput/kPatchIn";
constexpr char kKeyIn[] = "kInputGate/kGateKeyIn";

struct Confirmation : NS_Utilities::IConfirmUserAction {
    // The question is given the popup's window, not the popup, so it can outlive a popup that is
    // deleted while it waits. A refusal comes back as E_FAIL.
    HRESULT confirmChange(CPopup* popup, int oldValue, int newValue) override
    {
        const QString text = QString("%1 to %2").arg(oldValue).arg(newValue);
        return NS_Utilities::askYesNo(popup->window(), "Confirmation", text) ? S_OK : E_FAIL;
    }
};

class PopupTest : public FormTest {
protected:
    CPopup& addFixed(const QString& labels, const char* parameter = kKeyIn)
    {
        auto& popup = add<CPopup>(QString("FE") + parameter);
        popup.setLabels(labels);
        return popup;
    }

    CPopup& addPatch()
    {
        auto& popup = add<CPopup>(QString("FE") + kPatch);
        popup.setTableId(Table::InputPorts);
        // Must be connected before the list is first built. Afterwards the places 0 1 2 3 4 5 hold
        // the values 0 1 2 5 6 7.
        QObject::connect(&popup, &CPopup::dynamicListCreated, [](CPopup* self) { self->removeMenuRange(3, 4); });
        return popup;
    }

    // Takes a place in the list as shown, not a value. A failed assertion leaves only this
    // function, and the calling test goes on.
    static void choose(CPopup& popup, int index)
    {
        clickOn(popup);
        ASSERT_TRUE(popup.PopupItem());
        clickOn(*popup.PopupItem()->cells().at(index));
    }

    Confirmation confirmation;
};

QList<int> rowLengths(const QString& labels, const TPopupLayout::Rules& rules)
{
    const QStringList list = labels.split(' ');
    const TPopupLayout layout(list, rules);
    QList<int> lengths(layout.cellOf(int(list.size()) - 1).y() + 1);
    for (int index = 0; index < list.size(); ++index)
        ++lengths[layout.cellOf(index).y()];
    return lengths;
}

TEST(PopupLayoutTest, GroupsBeginRowsAndSpreadEvenly)
{
    const QString ten = "a b c d e f g h i j";
    // Ten labels in at most four columns need three rows, which share them as 4, 3, 3 instead of
    // 4, 4, 2.
    EXPECT_EQ(rowLengths(ten, {4, false, 1, {}}), (QList{4, 3, 3}));
    // The last group size repeats until the labels run out: 1, 4, 4 and the one left over.
    EXPECT_EQ(rowLengths(ten, {12, true, 1, {1, 4}}), (QList{1, 4, 4, 1}));
    // Comparing one letter puts Ix with In1 and In2; comparing two gives it a row of its own.
    EXPECT_EQ(rowLengths("In1 In2 Ix Out1 Out2", {12, true, 1, {}}), (QList{3, 2}));
    EXPECT_EQ(rowLengths("In1 In2 Ix Out1 Out2", {12, true, 2, {}}), (QList{2, 1, 2}));
    // After the group of 1, the size 0 leaves the rest to the letters: one a, then three b.
    EXPECT_EQ(rowLengths("a a b b b", {12, true, 1, {1, 0}}), (QList{1, 1, 3}));
    EXPECT_EQ(rowLengths("a a", {0, true, 1, {}}), (QList{1, 1}));
}

TEST(PopupLayoutTest, ArrowsGoRoundAndSkipEmptyCells)
{
    // 0 1 2 3
    // 4 5 6
    // 7 8 9
    const TPopupLayout layout(QString("a b c d e f g h i j").split(' '), {4, false, 1, {}});
    // Down from 7, the foot of the first column, goes on at the head of the second, 1, and Up from
    // 1 goes back. The last column holds only 3, so Down from there goes round to 0. With no
    // current entry, -1, Down takes the first.
    const struct {
        int from;
        Qt::Key key;
        int to;
    } moves[] = {{0, Qt::Key_Left, 9}, {9, Qt::Key_Right, 0}, {1, Qt::Key_Down, 5}, {7, Qt::Key_Down, 1},
                 {1, Qt::Key_Up, 7},   {0, Qt::Key_Up, 3},    {3, Qt::Key_Down, 0}, {-1, Qt::Key_Down, 0}};
    for (const auto& move : moves)
        EXPECT_EQ(layout.neighbour(move.from, move.key), move.to) << move.from;
}

TEST_F(PopupTest, AConfirmedChoiceWritesTheEntrysOriginalValue)
{
    CPopup& popup = addPatch();
    popup.setUserConfirmAction(&confirmation);
    open();
    const QSignalSpy changes(&popup, qOverload<int>(&CPopup::selectionChanged));
    DialogAnswers answers;

    // The question blocks until it is answered, so the answer is lined up before the click.
    answers.click(QMessageBox::No);
    choose(popup, 3);
    EXPECT_EQ(get(kPatch), 1);
    EXPECT_EQ(popup.text(), "AD 1");
    EXPECT_EQ(changes.size(), 0);
    EXPECT_FALSE(popup.PopupItem() || popup.isDown());

    answers.click(QMessageBox::Yes);
    choose(popup, 3);
    settle();
    EXPECT_EQ(get(kPatch), 5);
    EXPECT_EQ(popup.text(), "AD 5");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(answers.texts, QStringList(2, "1 to 5"));
}

TEST_F(PopupTest, MayBeDeletedWhileItAsks)
{
    CPopup& popup = addPatch();
    popup.setUserConfirmAction(&confirmation);
    open();
    DialogAnswers answers;
    // Once this has run, the popup is a dangling reference, so the test may look only at the
    // memory, which even a Yes must no longer change.
    answers.then([&popup](QDialog& question) {
        delete &popup;
        static_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    choose(popup, 3);
    EXPECT_EQ(get(kPatch), 1);
}

TEST_F(PopupTest, TheFirstValueIsLookedUpInTheTrimmedList)
{
    CPopup& popup = addPatch();
    open(9);
    EXPECT_EQ(popup.text(), "AD10");

    set(kPatch, 9, 3);
    EXPECT_EQ(popup.text(), "AD10") << "a removed value leaves the face";
    EXPECT_EQ(get(kPatch, 9), 3);
}

TEST_F(PopupTest, EntriesCountFromTheMinimumAndEqualLabelsStayApart)
{
    CPopup& popup = addFixed("low;;same;same", "kEffect/kEffectBPM");
    set("kEffect/kEffectBPM", 0, 25);
    open();
    EXPECT_EQ(popup.text(), "low");
    choose(popup, 2);
    // The minimum is 25, and the empty label keeps its place, so place 2 stands for 25 + 2.
    EXPECT_EQ(get("kEffect/kEffectBPM"), 27);
}

TEST_F(PopupTest, TheOpenGridFollowsTheMemoryAndTheKeys)
{
    CPopup& popup = addFixed("a1;a2;a3;b1;b2;b3");
    open();
    clickOn(popup);
    CPopupItem& grid = *popup.PopupItem();
    EXPECT_EQ(grid.pos(), popup.mapToGlobal(QPoint(0, popup.height())));

    set(kKeyIn, 0, 1);
    // The keys start from the new selection: from 1 down to 4, then right to 5.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.cells()[0]->look(), CPopupLabel::Look::Normal);
    EXPECT_EQ(grid.cells()[1]->look(), CPopupLabel::Look::Selected);
    EXPECT_EQ(grid.cells()[4]->look(), CPopupLabel::Look::Normal);
    EXPECT_EQ(grid.cells()[5]->look(), CPopupLabel::Look::Hover);

    int selectionAtClose = -1;
    // The signal must come after the selection has changed, so that a listener can read the new
    // one.
    QObject::connect(&popup, &CPopup::closePopup, [&] { selectionAtClose = popup.currentSelection(); });
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(get(kKeyIn), 5);
    EXPECT_EQ(selectionAtClose, 5);
}

TEST_F(PopupTest, EveryWayOfClosingLetsTheButtonUpAndWritesNothing)
{
    CPopup& popup = addFixed("a;b;c");
    open();
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(popup.PopupItem(), Qt::Key_Escape); },
        [&] {
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, {300, 200});
        },
        [&] { clickOn(popup); },
        [&] { popup.cancel(); },
    };
    for (const auto& close : ways) {
        clickOn(popup);
        // The popup forgets its grid at once, but the grid object may be destroyed only later,
        // which the guarded pointer shows.
        const QPointer grid = popup.PopupItem();
        ASSERT_TRUE(grid && popup.isDown());
        const QSignalSpy closed(&popup, &CPopup::closePopup);
        close();
        EXPECT_FALSE(popup.PopupItem() || popup.isDown());
        EXPECT_GE(closed.size(), 1);
        EXPECT_TRUE(waitUntil([&] { return !grid; }));
    }
    EXPECT_EQ(get(kKeyIn), 0);
}

TEST_F(PopupTest, TheGridStaysOnTheScreen)
{
    CPopup& popup = addPatch();
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.bottomRight() - QPoint(120, 60));
    open();
    popup.dynamicPopup();
    EXPECT_TRUE(screen.contains(popup.PopupItem()->geometry()));
}

TEST_F(PopupTest, ADisabledPopupCatchesUpSilentlyAndAGreyOneKeepsFollowing)
{
    CPopup& blank = addFixed("a;b;c");
    CPopup& grey = addFixed("a;b;c");
    grey.setGreyOnDisable(true);
    open();
    const QSignalSpy changes(&blank, qOverload<int>(&CPopup::selectionChanged));

    form.setEnabled(false);
    set(kKeyIn, 0, 2);
    blank.forceDynamicListRecreation(0);
    EXPECT_EQ(blank.text(), "---");
    EXPECT_EQ(blank.currentSelection(), 0);
    EXPECT_EQ(grey.text(), "c");

    form.setEnabled(true);
    EXPECT_EQ(blank.text(), "c");
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(get(kKeyIn), 2);
}

TEST_F(PopupTest, ARebuiltListShowsAndSignalsTheSameIndexAgain)
{
    auto& popup = add<CPopup>();
    popup.setTableId(Table::ChannelLabel);
    open();
    const QSignalSpy changes(&popup, qOverload<int, CPopup*>(&CPopup::selectionChanged));
    popup.setSelectText(1);
    set("kSetupPairMode/kPairMode", 0, 1);
    // Setting the same index again does nothing, although the pair mode has changed the labels;
    // only a rebuilt list brings the new text and a signal.
    popup.setSelectText(1);
    EXPECT_EQ(popup.text(), "CH 2");
    EXPECT_EQ(changes.size(), 0);

    popup.forceDynamicListRecreation(0);
    EXPECT_EQ(popup.text(), "CH25");
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(PopupTest, WithoutAMemoryTheListStaysEmptyUntilThereIsOne)
{
    CPopup& popup = addPatch();
    popup.setSelectText(2);
    EXPECT_EQ(popup.text(), "");

    popup.setMemAPI(&memory());
    popup.setSelectText(5);
    EXPECT_EQ(popup.text(), "AD 5");
    // With false the number is a place in the trimmed list, and place 5 holds the value 7.
    popup.setSelectText(5, false);
    EXPECT_EQ(popup.text(), "AD 7");
}

} // namespace
