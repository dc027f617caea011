/*
 * Drives a list widget by mouse, keyboard, wheel and direct command calls, then checks titles,
 * selection, enabled buttons and painted pixels. A typical test selects rows, which also gives the
 * list the focus, runs a command and compares a string such as "a*c*efghijkl", where "*" marks a
 * stored row. Answers to message boxes are queued before the command, because it does not return
 * until they are closed. The centred tests swap the rows for a set with blank rows at both ends.
 */
#include "tests/containers/ListFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QProgressDialog>
#include <QScrollBar>
#include <QTest>

namespace {

using Numbers = std::vector<int>;

class ListTest : public ListFixture {
protected:
    void doubleClick(TitleRow& target, int x)
    {
        // The x picks the cell: 60 lies in the title column, 35 to 149, and 170 in the third,
        // which starts at 150.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pointIn(target, x));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pointIn(target, x));
    }
    CNameEditor& editTitle(int number, const QString& typed)
    {
        doubleClick(row(number), 60);
        auto& box = *list->findChild<CNameEditor*>("Edit");
        EXPECT_TRUE(box.hasFocus());
        QTest::keyClicks(&box, typed);
        return box;
    }
};

TEST(ListColumnsTest, ReadsWidthsFlagsAndTitles)
{
    CListWidge list;
    // Semicolons part columns, colons part sub-columns and "?" parts a narrow form from a wide
    // one. The digit after the dot is a flag: in the checks below 1 and 3 centre a title, while 2
    // gives a divider without centring.
    list.setColSizes("67.3;135.2;67.3:300.1;45?140.0");
    list.setColTitles("No.;SEL.,RECALL;SCENE TITLE;IN?INPUT;GPI,1:2:3:4:5:6:7");
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.columnWidth(2), 367);
    EXPECT_EQ(list.getSubWidths(2), "67.3:300.1");
    EXPECT_EQ(list.getTitleWidth(2), 67);
    // Each sub-column counts as a real column: column 2 takes 2 and 3, so column 3 starts at 4.
    EXPECT_EQ(list.getRealColumn(2, 1), 3);
    EXPECT_EQ(list.getRealColumn(3, 0), 4);
    EXPECT_TRUE(list.TitleCentred(0, 0) && list.TitleCentred(2, 1) && list.ColumnDivide(1));
    EXPECT_FALSE(list.TitleCentred(1, 0) || list.ColumnDivide(3) || list.ColumnDivide(4));

    // Text after the comma is the lower line, and a title without a comma has only that. "GPI"
    // belongs to the first sub-column alone, and a column that does not exist gives empty text.
    const std::tuple<int, int, const char*, const char*> titles[] = {
        {0, 0, "", "No."},  {1, 0, "SEL.", "RECALL"}, {2, 1, "", ""}, {3, 0, "", "IN"},
        {4, 0, "GPI", "1"}, {4, 6, "", "7"},          {9, 0, "", ""},
    };
    for (const auto& [column, sub, upper, lower] : titles) {
        EXPECT_EQ(list.getColumnText(column, sub, false), upper);
        EXPECT_EQ(list.getColumnText(column, sub, true), lower);
    }

    list.setColSizes("10;10;10;10");
    EXPECT_EQ(list.getRealColumn(3, 0), 3);

    // The empty entry is dropped, so the second title moves to column 1 and the two columns left
    // over get a placeholder.
    list.setColTitles("No.;;SEL.,RECALL");
    EXPECT_EQ(list.columnCount(), 4);
    const char* const headers[] = {"No.", "SEL.,RECALL", "New Column", "New Column"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(list.headerItem()->text(column), headers[column]);
}

TEST_F(ListTest, PaintsItsCellsAndWidensPastItsFirstWidth)
{
    select(1, 2);
    const QImage picture = list->viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(pointIn(row(1), 140)), list->getColSelectBack());
    // x 34 is the last pixel of the 35 wide first column and y 23 the bottom line of a row. The
    // last sub-column runs from 150 + 60 = 210 to 249, so 250 is already past the cells.
    EXPECT_EQ(picture.pixelColor(pointIn(row(3), 34)), list->getColVertLines());
    EXPECT_EQ(picture.pixelColor(pointIn(row(3), 140, 23)), list->getColHoriLines());
    EXPECT_EQ(picture.pixelColor(pointIn(row(1), 210, 0)), Theme::kRed);
    EXPECT_EQ(picture.pixelColor(pointIn(row(3), 249, 0)), Theme::kGreen);
    EXPECT_EQ(picture.pixelColor(pointIn(row(3), 250, 0)), Theme::kWell);

    for (const auto& [width, wide] : {std::pair{310, false}, {311, true}, {300, false}, {315, true}}) {
        list->resize(width, 340);
        EXPECT_EQ(list->columnWidth(1), wide ? 160 : 115);
        EXPECT_EQ(list->getColumnText(1, 0, true), wide ? "SCENE TITLE" : "TITLE");
        EXPECT_EQ(row(5).getExpanded(), wide);
    }
    savePicture(window, "list");
}

TEST_F(ListTest, ButtonsFollowTheSelection)
{
    row(0).readOnly = true;
    row(3).guarded = true;
    // Recall needs exactly one selected row with data, so 11 to 12 allows it because 12 is empty.
    // One read-only row blocks Store and Clear for the whole selection. A protected row on its own
    // blocks them too but can be unprotected, and an empty one can only be stored to.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "SRCP"}, {1, 2, "SCP"}, {0, 0, "R"}, {0, 1, "P"}, {12, 12, "S"}, {11, 12, "SRCP"}, {3, 3, "RP"},
    };
    for (const auto& [first, last, enabled] : cases) {
        select(first, last);
        EXPECT_EQ(enabledButtons(), enabled) << first << " to " << last;
        EXPECT_EQ(buttons[4]->isOn(), first == 3);
    }

    // With one protected row among three the first call must lift protection and not flip each
    // row, because toggleProtect() would turn it on for 2 and 4. The second call finds none
    // protected and protects the three.
    select(2, 4);
    list->Protect();
    EXPECT_FALSE(row(2).guarded || row(3).guarded);
    list->Protect();
    EXPECT_TRUE(row(2).guarded && row(3).guarded && row(4).guarded && buttons[4]->isOn());
}

TEST_F(ListTest, KeepsFocusAndSelectionWhenACommandButtonIsClicked)
{
    // As the frame round a window of the workspace does.
    window.setFocusPolicy(Qt::StrongFocus);
    COnOffButton& store = *buttons[0];
    // Qt offers click focus to the nearest ancestor that accepts it, here the window. If the
    // window took it, the list would lose its selection before Store ran.
    store.setFocusPolicy(Qt::NoFocus);
    store.setGeometry(302, 0, 16, 16);
    store.show();
    QObject::connect(&store, &COnOffButton::clicked, list, &CListWidge::Store);

    select(1, 2);
    QTest::mouseClick(&store, Qt::LeftButton);
    EXPECT_EQ(titles(*list), "a**defghijkl");
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(ListTest, OnlyTheListWithTheFocusShowsItsSelection)
{
    select(1, 3);
    window.setFocus();
    EXPECT_EQ(selection(*list), Numbers());
    EXPECT_EQ(enabledButtons(), "SCP");

    // The list remembers its rows while the focus is elsewhere. A deleted row has to leave that
    // memory too, or the return of the focus would select a dangling pointer.
    delete &row(2);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(selection(*list), (Numbers{1, 3}));
    delete &row(1);
    EXPECT_EQ(enabledButtons(), "SRCP");
}

TEST_F(ListTest, KeysMoveTheSelectionAndTheViewFollows)
{
    select(1, 3);
    // Each step starts where the one before ended. The first key already shrinks the three
    // selected rows to one, and Page Up goes 12 rows back, from 29 to 17.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageDown, 13}, {Qt::Key_Down, 14},     {Qt::Key_Space, 14},
                                             {Qt::Key_End, 29},      {Qt::Key_PageDown, 29}, {Qt::Key_PageUp, 17},
                                             {Qt::Key_Up, 16},       {Qt::Key_Home, 0}};
    for (const auto& [key, number] : steps) {
        QTest::keyClick(list, key);
        EXPECT_EQ(selection(*list), Numbers{number});
        EXPECT_TRUE(list->viewport()->rect().contains(list->itemRect(&row(number)))) << number;
    }
}

TEST_F(ListTest, StoreAsksForEachRowAndUndoTakesBackJustThat)
{
    click(row(*other, 4));
    other->Store();
    EXPECT_EQ(titles(*other), "....*.......");

    preferences.confirm = true;
    list->setFocus();
    select(1, 3);
    answers.click(QMessageBox::Yes).click(QMessageBox::No).click(QMessageBox::Yes);
    list->Store();
    EXPECT_EQ(titles(*list), "a*c*efghijkl");
    EXPECT_EQ(answers.texts.value(1), "Store to Scene Memory #002?");
    waitForFocus(*list);
    EXPECT_EQ(selection(*list), (Numbers{1, 2, 3}));
    EXPECT_EQ(enabledButtons(), "SCUP");

    // Undo is shared by the pair: called on `other`, it takes back the latest Store, which was
    // made in `list`. The older one in `other` stays, and as there is just one level the button
    // goes off.
    other->Undo(true);
    EXPECT_EQ(titles(*list), "abcdefghijkl");
    EXPECT_EQ(titles(*other), "....*.......");
    EXPECT_FALSE(buttons[3]->isEnabled());
}

TEST_F(ListTest, StoreGoesOnAfterAnErrorAndEndsOnStop)
{
    const auto progress = []() -> QProgressDialog* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
                return dialog;
        }
        return nullptr;
    };
    row(2).onStore = [] { return "Memory full"; };
    answers.then([&](QDialog& error) {
        EXPECT_FALSE(progress());
        error.accept();
    });
    // Presses the progress dialog's button during the store of row 4, so rows 5 and 6 must stay as
    // they are. Row 4 itself reports success without writing, which is why "e" remains.
    row(4).onStore = [&] {
        EXPECT_EQ(progress()->labelText(), "Storing library slot #4");
        progress()->findChild<QPushButton*>()->click();
        return QString();
    };
    select(1, 6);
    list->Store();
    EXPECT_EQ(titles(*list), "a*c*efghijkl");
    EXPECT_EQ(answers.captions + answers.texts, (QStringList{"Error", "Memory full"}));
    EXPECT_FALSE(progress());
}

TEST_F(ListTest, RecallTakesTheFirstRowAndClearSparesTheProtected)
{
    preferences.confirm = true;
    row(2).guarded = true;
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        select(1, 3);
        answers.click(answer).click(answer);
        list->Recall();
        waitForFocus(*list);
        list->Clear();
        EXPECT_EQ(row(1).recalls, answer == QMessageBox::Yes);
        EXPECT_EQ(titles(*list), answer == QMessageBox::Yes ? "a.c.efghijkl" : "abcdefghijkl");
    }
    EXPECT_EQ(answers.texts.mid(2),
              (QStringList{"Recall from Scene Memory #001?", "Are you sure you want to clear selection?"}));

    preferences.confirm = false;
    select(1, 1);
    // Row 1 was cleared above, so recall() returns "No data", and the box that follows needs an
    // answer even with confirmations off.
    answers.click(QMessageBox::Ok);
    list->Recall();
    EXPECT_EQ(answers.captions.last(), "VX9T");
    list->ClearAll();
    EXPECT_EQ(titles(*list), "..c.........");
}

class ListCommandTest : public ListFixture, public testing::WithParamInterface<void (CListWidge::*)()> {};

TEST_P(ListCommandTest, EndsWhenTheListIsDestroyedDuringItsQuestion)
{
    preferences.confirm = true;
    select(1, 3);
    // `list` is a QPointer and turns null here while the command is still running. The command has
    // to notice this and return without another question or any use of its rows.
    answers.then([this](QDialog&) { delete list; });
    (list->*GetParam())();
    EXPECT_EQ(answers.texts.size(), 1);
    other->Undo(true);
}

INSTANTIATE_TEST_SUITE_P(Commands, ListCommandTest,
                         testing::Values(&CListWidge::Store, &CListWidge::Recall, &CListWidge::Clear));

TEST_F(ListTest, AnEditIsKeptByScrollingOrLeavingAndDroppedByEscape)
{
    CNameEditor& box = editTitle(2, "Overture 1");
    EXPECT_EQ(enabledButtons(), "");
    savePicture(*list, "list-edit");
    turnWheel(box, -1);
    EXPECT_EQ(row(2).title, "Overture");
    EXPECT_TRUE(list->hasFocus() && !box.isVisible());
    EXPECT_EQ(enabledButtons(), "SRCUP");

    QTest::keyClick(&editTitle(5, "X"), Qt::Key_Escape);
    EXPECT_EQ(selection(*list), Numbers{5});
    QTest::keyClick(&editTitle(6, "Y"), Qt::Key_Return);
    // The click into the other list keeps "Z", and Undo takes back just that: "h" returns while
    // "Y" and "Overture" stay.
    editTitle(7, "Z");
    click(row(*other, 1));
    EXPECT_TRUE(other->hasFocus());
    list->Undo(true);
    EXPECT_EQ(titles(*list), "abOverturedefYhijkl");

    editTitle(8, "gone");
    // The row goes while its editor is open, so Return must not write to it. `box` is still the
    // reference from the first edit, which has to outlive the later ones.
    delete &row(8);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(ListTest, APopupChoosesAValueOfATable)
{
    // Leaves something to undo, so that the strings below show Escape keeping it and a chosen
    // value discarding it.
    select(1, 1);
    list->Store();
    doubleClick(row(3), 170);
    const CPopup& popup = *list->findChild<CPopup*>("popup");
    EXPECT_EQ(enabledButtons(), "");
    QTest::keyClick(popup.PopupItem(), Qt::Key_Escape);
    EXPECT_EQ(enabledButtons(), "SRCUP");

    doubleClick(row(3), 170);
    savePicture(*popup.PopupItem(), "list-popup");
    QTest::mouseClick(popup.PopupItem()->cells()[2], Qt::LeftButton);
    EXPECT_EQ(row(3).mode, 102);
    EXPECT_EQ(selection(*list), Numbers{3});
    EXPECT_EQ(enabledButtons(), "SRCP");
}

class CentredListTest : public ListFixture {
protected:
    CentredListTest()
    {
        list->clear();
        list->setDoCentreSel(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Rows go in at the top, so they are made from the bottom up: trailing blanks, 29 down to
        // 0, then leading blanks.
        addDummies(CListWidgeItem::kTrailingDummy);
        for (int number = kRows - 1; number >= 0; --number)
            new TitleRow(number, *list, memory());
        addDummies(CListWidgeItem::kLeadingDummy);
        list->resize(300, 300);
    }
    void addDummies(int number)
    {
        for (int count = 0; count < 50; ++count)
            (new TitleRow(number, *list, memory()))->setDummyItem(true);
    }
    testing::AssertionResult isCentredOn(int number)
    {
        const int offset = list->itemRect(&row(number)).top() - list->visibleHeight() / 2;
        if (selection(*list) == Numbers{number} && std::abs(offset) <= list->getRowHeight())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(selection(*list)) << ", off by " << offset;
    }
};

TEST_F(CentredListTest, ScrollingMovesTheSelectionAndStopsAtTheBlankRows)
{
    turnWheel(*list->viewport(), -1);
    list->slotContentsMoving(0, 100);
    EXPECT_EQ(selection(*list), Numbers());

    click(row(CListWidgeItem::kLeadingDummy));
    turnWheel(*list->viewport(), 1);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_TRUE(isCentredOn(0));
    savePicture(*list, "list-centred");

    QScrollBar& bar = *list->verticalScrollBar();
    turnWheel(*list->viewport(), -1);
    EXPECT_TRUE(isCentredOn(1));
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    bar.setSliderPosition(bar.maximum());
    // A move of the bar counts as one row, however long it is: the page step goes from 1 to 2 and
    // the jump to the maximum from 2 to 3.
    EXPECT_TRUE(isCentredOn(3));
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_TRUE(isCentredOn(8));

    QTest::keyClick(list, Qt::Key_End);
    turnWheel(*list->viewport(), -1);
    bar.triggerAction(QScrollBar::SliderSingleStepAdd);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(isCentredOn(29));
    bar.triggerAction(QScrollBar::SliderSingleStepSub);
    EXPECT_TRUE(isCentredOn(28));
    click(row(CListWidgeItem::kTrailingDummy));
    EXPECT_TRUE(isCentredOn(29));
}

TEST_F(CentredListTest, FollowsTheWindowsChoiceAndItsOwnHeight)
{
    list->setSelected(&row(10), true);
    other->setFocus();
    // A row chosen while the focus is elsewhere replaces the remembered row 10.
    list->setSelected(&row(20), true);
    list->setFocus();
    EXPECT_TRUE(isCentredOn(20));

    list->resize(300, 140);
    EXPECT_TRUE(isCentredOn(20));
    // At this height only 2 of the 50 blank rows at each end are left, which makes 34.
    EXPECT_EQ(list->visibleRows().size(), kRows + 2 + 2U);
}

} // namespace
