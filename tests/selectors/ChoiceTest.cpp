/*
 * Checks the two controls that choose one value out of several, the pull-down menu and the radio
 * button, against the compressor type on the console. Values go both ways: a click must store the
 * value, and a value set on the console must move the mark. The tests also cover choices that
 * change nothing, values outside the list and the ways in which Qt itself would check or uncheck a
 * button.
 */
#include "tests/selectors/FormTest.h"
#include "widgets/controls/CMenuObject.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"

#include <QButtonGroup>

namespace {

constexpr char kType[] = "kInputComp/kCompType";
constexpr char kTypeAddress[] = "FEkInputComp/kCompType";

class PullDownTest : public FormTest {
protected:
    // The position is that in the menu as shown, which differs from the value once the menu is
    // sorted.
    void choose(int position)
    {
        clickOn(pullDown);
        ASSERT_TRUE(menu.isVisible());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(position)).center());
        EXPECT_FALSE(menu.isVisible());
    }

    /// The entries, the checked one in brackets.
    QString entries() const
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isChecked() ? "[" + action->text() + "]" : action->text());
        return texts.join(' ');
    }

    CPullDownMenu& pullDown = add<CPullDownMenu>(kTypeAddress);
    // Found inside the pull-down, which therefore has to be declared first.
    CMenuObject& menu = *pullDown.findChild<CMenuObject*>("popup");
};

TEST_F(PullDownTest, ASortedMenuKeepsTheListPositionsAsValues)
{
    pullDown.setSorted(true);
    pullDown.setMenuItemList("20;5;100");
    open();
    // Sorted as numbers, since sorting as text would put 100 first. The value 0 still means 20,
    // the first entry of the list as given.
    EXPECT_EQ(entries(), "5 [20] 100");
    const QSignalSpy changes(&pullDown, &CPullDownMenu::valueChanged);

    choose(0);
    // The top line is 5, which stands second in the given list, so 1 is stored.
    EXPECT_EQ(get(kType), 1);
    choose(0);
    EXPECT_EQ(entries(), "[5] 20 100");
    // Choosing the same entry again is not a change.
    EXPECT_EQ(changes.size(), 1);

    set(kType, 0, 2);
    EXPECT_EQ(entries(), "5 20 [100]");
    set(kType, 0, 3);
    // The menu keeps its last valid entry and does not correct the console.
    EXPECT_EQ(pullDown.selectedItem(), 2) << "a value outside the list";
    EXPECT_EQ(get(kType), 3);
}

TEST_F(PullDownTest, AListGivenWhileConnectedCountsFromTheMinimum)
{
    pullDown.setNamedAddress("FEkEffect/kEffectBPM");
    set("kEffect/kEffectBPM", 0, 26);
    open();
    pullDown.setMenuItemList("R&B;;Pop;Jazz");
    // The empty entry gets no line, and the ampersand is doubled because Qt takes a single one as
    // the mark of a shortcut key.
    EXPECT_EQ(entries(), "R&&B [Pop] Jazz");
    choose(2);
    // Jazz follows Pop, which is 26, so 27 is stored and not the bare position.
    EXPECT_EQ(get("kEffect/kEffectBPM"), 27);
}

TEST_F(PullDownTest, StepsThroughItsStripAndStopsAtTheEnds)
{
    pullDown.setCombinedImage(NS_Utilities::loadPixmap("zoom.png"));
    pullDown.setnSubImages(3);
    pullDown.setMenuItemList("500ms;1s;2s");
    open();
    const QSignalSpy changes(&pullDown, &CPullDownMenu::valueChanged);

    pullDown.decMenu();
    pullDown.indexChanged(3);
    // Neither a step below the first entry nor an index past the last, 2, may count as a change.
    EXPECT_EQ(changes.size(), 0);
    for (int press = 0; press < 3; ++press)
        pullDown.incMenu();
    // The steps go from 0 to 1 to 2, and the third press finds the end.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(entries(), "500ms 1s [2s]");
    EXPECT_EQ(rowShown(pullDown, "zoom.png", 3), 2);
    EXPECT_EQ(get(kType), 2);

    pullDown.toggleImage();
    // Unlike incMenu, this goes round from the last entry to the first.
    EXPECT_EQ(get(kType), 0);
}

TEST_F(PullDownTest, SpaceOpensItOnlyWithAFocusRect)
{
    pullDown.setMenuItemList("a;b");
    open();
    pullDown.setFocus();
    QTest::keyClick(&pullDown, Qt::Key_Space);
    EXPECT_FALSE(menu.isVisible());
    pullDown.setEnableFocusRect(true);
    QTest::keyClick(&pullDown, Qt::Key_Space);
    EXPECT_TRUE(menu.isVisible());
}

// Three buttons on one parameter, standing for the values 0, 1 and 2.
class RadioTest : public FormTest {
protected:
    RadioTest()
    {
        for (int value = 0; value < 3; ++value) {
            radios << &add<CRadioButton>(kTypeAddress);
            radios.back()->setOnValue(value);
            radios.back()->setCombinedImage(NS_Utilities::loadPixmap("radio.png"));
            radios.back()->setnSubImages(3);
            // The size of one row of the strip, without which rowShown could not find a match.
            radios.back()->resize(64, 16);
        }
        open();
    }

    QString lit()
    {
        settle();
        QString states;
        for (const CRadioButton* radio : radios)
            states += radio->isChecked() ? 'x' : '-';
        return states;
    }

    QList<CRadioButton*> radios;
};

TEST_F(RadioTest, ExactlyTheButtonOfTheValueIsOn)
{
    EXPECT_EQ(lit(), "x--");
    set(kType, 0, 2);
    EXPECT_EQ(lit(), "--x");
    // The second click hits a button that is already on and must not switch it off.
    for (int click = 0; click < 2; ++click) {
        clickOn(*radios[1]);
        EXPECT_EQ(lit(), "-x-");
        EXPECT_EQ(get(kType), 1);
    }

    // All are given the same value, and the one whose own value is 0 has to light.
    for (CRadioButton* radio : radios)
        radio->reset2defaults(0);
    EXPECT_EQ(lit(), "x--");
}

TEST_F(RadioTest, AClickOfAnyMouseButtonChoosesIt)
{
    for (const auto& [button, radio] : {std::pair{Qt::RightButton, 2}, {Qt::MiddleButton, 1}}) {
        clickOn(*radios[radio], button);
        EXPECT_EQ(get(kType), radio) << button;
        EXPECT_TRUE(radios[radio]->isChecked()) << button;
    }
}

TEST_F(RadioTest, InAnExclusiveGroupTheDisplacedButtonGoesOut)
{
    QButtonGroup group;
    for (CRadioButton* radio : radios)
        group.addButton(radio);
    clickOn(*radios[1]);
    EXPECT_EQ(lit(), "-x-");
    EXPECT_EQ(get(kType), 1);

    set(kType, 0, 2);
    // Qt refuses to uncheck the checked button of an exclusive group, so button 1 goes out through
    // the checking of button 2.
    EXPECT_EQ(lit(), "--x");
    EXPECT_EQ(group.checkedButton(), radios[2]);
}

TEST_F(RadioTest, TabFocusChoosesButFocusThatComesBackWithTheWindowDoesNot)
{
    radios[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(get(kType), 1);

    set(kType, 0, 2);
    // Focus has to leave first, as setting it on the widget that has it sends no event.
    radios[1]->clearFocus();
    radios[1]->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(lit(), "--x");
}

TEST_F(RadioTest, TheTrackingPictureOutlastsTheClick)
{
    CRadioButton& radio = *radios[1];
    radio.setTrackingState(NS_Utilities::loadPixmap("radio.png"));
    EXPECT_EQ(rowShown(radio, "radio.png", 3), 1);
    const QSignalSpy presses(&radio, &CRadioButton::pressed);

    QTest::mouseClick(&radio, Qt::LeftButton);
    QTest::mouseClick(&radio, Qt::LeftButton);
    EXPECT_EQ(presses.size(), 1);
    // In this strip row 0 is on, row 1 off and row 2 the tracking picture, which gives way to row
    // 0 after a while.
    EXPECT_EQ(rowShown(radio, "radio.png", 3), 2);
    EXPECT_TRUE(waitUntil([&] { return rowShown(radio, "radio.png", 3) == 0; }));
}

} // namespace
