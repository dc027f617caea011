/*
 * Clicks, rebinds and repaints on/off buttons, select keys and button groups, then compares the
 * console memory with the painted picture. Most buttons carry a numbered strip, so one grabbed
 * pixel tells which state is shown. A typical test adds its buttons, binds and shows them through
 * open() or addSelectKey(), sends mouse events and reads get() and shownRow(). A release takes
 * full effect only after a delay, so click() waits before a test looks at the result.
 */
#include "tests/strip_controls/ControlTest.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/CSelectButton.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr char kPhase[] = "kInputPhase/kPhase";
constexpr char kLocation[] = "kInputInsert/kInsertLocation";
constexpr char kSelection[] = "kBackupKeySelect/kKeySelectSelCh";
constexpr QSize kCell{30, 14};
// The order is that of the strip's rows: shownRow() returns the red value of a pixel, so a pressed
// button reads 2.
enum Row { kOnRow, kOffRow, kPressedRow, kDisabledRow };

class ButtonTest : public ControlTest {
protected:
    template <typename Button = COnOffButton>
    Button& addButton(const char* parameter, const char* name = nullptr)
    {
        Button& button = add<Button>(parameter ? QString("FE") + parameter : QString(), name);
        button.setCombinedImage(numberedStrip(kCell, 4));
        button.setnSubImages(4);
        return button;
    }

    // Returns once the button no longer counts as clicked, which is some time after the release; a
    // check made earlier could still find the pressed row.
    void click(COnOffButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !button.isClicked(); }));
        settle();
    }

    // Binds the key by itself because neighbouring keys need different channels, whereas open()
    // gives the whole window a single one.
    CSelectButton& addSelectKey(int channel, uint offset = 0)
    {
        auto& key = addButton<CSelectButton>(kSelection);
        key.setselBaseOffset(offset);
        bind(key, channel);
        window.show();
        return key;
    }
};

TEST_F(ButtonTest, ComesUpWhenItsReleaseGoesElsewhere)
{
    COnOffButton& button = addButton(kPhase);
    open();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(shownRow(button), kPressedRow);
    // The release is sent to the window, not to the button. The button must still come up, and
    // without toggling, so the cell stays 0.
    QTest::mouseRelease(&window, Qt::LeftButton);
    EXPECT_EQ(shownRow(button), kOffRow);
    EXPECT_EQ(get(kPhase), 0);
}

TEST_F(ButtonTest, WritesAndFollowsItsParameter)
{
    auto& plain = addButton(kPhase);
    auto& inverted = addButton(kPhase);
    inverted.setInvertedLogic(true);
    open(7);
    EXPECT_EQ(shownRow(plain), kOffRow);
    EXPECT_EQ(shownRow(inverted), kOnRow);

    QSignalSpy states(&plain, &COnOffButton::stateChanged);
    click(plain);
    EXPECT_EQ(get(kPhase, 7), 1);
    EXPECT_FALSE(inverted.isOn());
    click(inverted);
    EXPECT_EQ(get(kPhase, 7), 0);
    // The signal carries 2 for on and 0 for off. The second entry stems from the click on the
    // other button, which reached this one through the shared cell.
    EXPECT_EQ(states, (QList<QVariantList>{{2}, {0}}));

    plain.setDisabledUI(true);
    click(plain);
    EXPECT_EQ(get(kPhase, 7), 0);
    plain.handleStateChanged(COnOffButton::On);
    EXPECT_EQ(get(kPhase, 7), 1);
    settle();
    plain.reset2defaults(0);
    EXPECT_EQ(get(kPhase, 7), 0);
}

TEST_F(ButtonTest, SwitchesOnAtThePressAndOffAtTheRelease)
{
    auto& button = addButton(kPhase);
    // With this trigger the press already writes 1. Switching off waits for the release: the
    // second press leaves the cell at 1 and its release writes 0.
    button.setOnStateTrigger(COnOffButton::buttonPush);
    open();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(get(kPhase), 1);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(shownRow(button), kOnRow);

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(get(kPhase), 1);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(get(kPhase), 0);
    EXPECT_EQ(shownRow(button), kPressedRow);
    EXPECT_TRUE(waitUntil([&] { return shownRow(button) == kOffRow; }));
}

TEST_F(ButtonTest, ExactlyOneSelectorIsLitAndCannotBePutOut)
{
    std::vector<COnOffButton*> selectors;
    // setBoolClipValue() takes the selector's value plus one: the selector for cell value 0 gets
    // 1, the one for 2 gets 3.
    for (int value = 0; value < 3; ++value)
        selectors.emplace_back(&addButton(kLocation))->setBoolClipValue(value + 1);
    open();
    const auto expectLit = [&](int lit) {
        EXPECT_EQ(get(kLocation), lit);
        for (int value = 0; value < 3; ++value)
            EXPECT_EQ(shownRow(*selectors[value]), value == lit ? kOnRow : kOffRow) << value << " with " << lit;
    };
    expectLit(0);
    // The repeated 2 and 0 click a selector that is already lit, which must neither put it out nor
    // change the cell.
    for (const int value : {2, 2, 0, 0, 1}) {
        click(*selectors[value]);
        expectLit(value);
    }
    QTest::keyClick(selectors[1], Qt::Key_Space);
    expectLit(1);

    // Going out because of the memory is no switching off, even for a selector that has an off state.
    selectors[1]->setHasOffState(true);
    set(kLocation, 0, 2);
    expectLit(2);
    // With an off state the first click selects 1 and the second switches off, which writes 0 and
    // so lights the first selector.
    click(*selectors[1]);
    click(*selectors[1]);
    expectLit(0);
}

TEST_F(ButtonTest, SelectorsFollowASelectionObject)
{
    auto* selection = CSimpleNotifier::Create(memory(), &window, "00kBackupKeySelect/kKeySelectEff", -1, nullptr);
    std::vector<COnOffButton*> units;
    for (int unit = 0; unit < 2; ++unit) {
        COnOffButton* button = units.emplace_back(&addButton(nullptr));
        button->setBoolClipValue(unit + 1);
        button->setSelectionObject(selection);
        QObject::connect(selection, &CSimpleNotifier::valueChanged, button, &COnOffButton::setNonBoolValue);
    }
    open();
    EXPECT_TRUE(units[0]->isOn());
    click(*units[1]);
    click(*units[1]);
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectEff"), 1);
    EXPECT_FALSE(units[0]->isOn());
    EXPECT_TRUE(units[1]->isOn());
}

TEST_F(ButtonTest, PicturesOfTheOtherStates)
{
    auto& button = addButton(nullptr);
    button.setToggleButton(false);
    open();
    EXPECT_EQ(button.size(), kCell);
    click(button);
    EXPECT_EQ(shownRow(button), kOffRow);
    button.setimagesSwapped(true);
    EXPECT_EQ(shownRow(button), kOnRow);

    QTest::mousePress(&button, Qt::LeftButton);
    // Disabling in the middle of a press must drop the press: once enabled again, the button shows
    // its resting picture, which is row 0 because the images are swapped.
    button.setEnabled(false);
    EXPECT_TRUE(isGrey(colourAt(button)));
    button.setHasDisableImage(true);
    EXPECT_EQ(shownRow(button), kDisabledRow);
    button.setEnabled(true);
    EXPECT_EQ(shownRow(button), kOnRow) << "the release never came";

    button.setCombinedImage(numberedStrip(kCell, 4, 2));
    button.setnImageCategories(2);
    button.setCurrentImage(1);
    EXPECT_EQ(colourAt(button).green(), 1);
    EXPECT_EQ(button.staticPixmap().toImage().pixelColor(0, 0), colourAt(button));
}

TEST_F(ButtonTest, NamesakesInACacheServerShareTheFirstOnesSettings)
{
    auto& first = addButton(kPhase, "phase");
    first.setInvertedLogic(true);
    // The first button is polished before its namesake exists and deleted before the checks: the
    // second has to keep the inversion and the 30 x 14 size without it.
    first.ensurePolished();
    auto& second = add<COnOffButton>({}, "phase");
    auto& other = addButton(kPhase, "other");
    open();
    delete &first;
    EXPECT_TRUE(second.invertedLogic());
    EXPECT_EQ(second.size(), kCell);
    EXPECT_FALSE(other.invertedLogic());
}

TEST_F(ButtonTest, SelectKeyLightsAndItsPartnerBlinks)
{
    CSelectButton &four = addSelectKey(4), &five = addSelectKey(5), &six = addSelectKey(6);
    const auto pair = [&](int paired) {
        set("kInputPair/kPair", 4, paired);
        set("kInputPair/kPair", 5, paired);
    };
    pair(1);
    // The first click selects channel 5 and the second hits a lit key, which stays lit. The
    // partner, 4, alternates between two rows, so the test waits for each in turn.
    click(five);
    click(five);
    EXPECT_EQ(get(kSelection), 5);
    EXPECT_EQ(shownRow(five), kOnRow);
    EXPECT_FALSE(five.blinkingMode() || six.blinkingMode() || six.isOn());
    EXPECT_TRUE(waitUntil([&] { return shownRow(four) == kOnRow; }));
    EXPECT_TRUE(waitUntil([&] { return shownRow(four) == kOffRow; }));

    pair(0);
    EXPECT_FALSE(four.blinkingMode());
    pair(1);
    EXPECT_TRUE(four.blinkingMode());
    set(kSelection, 0, 6);
    EXPECT_FALSE(four.blinkingMode() || five.blinkingMode() || five.isOn());
    EXPECT_TRUE(six.isOn());
    EXPECT_EQ(get(kSelection), 6);
}

TEST_F(ButtonTest, SelectKeyShowsItsLitPictureAsSoonAsItIsReleased)
{
    auto& key = addSelectKey(3);
    // Once when it selects its channel, once when it is pressed again while lit.
    for (int round = 0; round < 2; ++round) {
        QTest::mousePress(&key, Qt::LeftButton);
        EXPECT_EQ(shownRow(key), kPressedRow) << round;
        QTest::mouseRelease(&key, Qt::LeftButton);
        // The key still counts as clicked but already paints the on row, while the push-triggered
        // button above keeps its pressed picture for a moment after the release.
        EXPECT_TRUE(key.isClicked());
        EXPECT_EQ(shownRow(key), kOnRow) << round;
        EXPECT_TRUE(waitUntil([&] { return !key.isClicked(); }));
    }
    EXPECT_EQ(get(kSelection), 3);
}

TEST_F(ButtonTest, SelectKeyCountsFromItsOffsetAndCanBeRebound)
{
    constexpr int kFirstStereo = 96;
    auto& key = addSelectKey(1, kFirstStereo);
    click(key);
    // Channel 1 plus the offset 96 is stored as 97. Binding the window to channel 0 makes the key
    // stand for 96, which then blinks as the partner of the selected 97.
    EXPECT_EQ(get(kSelection), kFirstStereo + 1);
    bind(window, 0);
    EXPECT_FALSE(key.isOn());
    EXPECT_TRUE(key.blinkingMode());
}

TEST(ButtonGroupTest, NumbersItsButtonsAndOnlyRadiosExclude)
{
    CButtonGroup group;
    auto* first = new COnOffButton(&group);
    new QWidget(&group);
    auto* second = new COnOffButton(&group);
    auto* left = new QRadioButton(&group);
    auto* right = new QRadioButton(&group);
    // Raising moves the button to the end of the parent's child list, yet it must keep number 0.
    // The plain widget takes no number, so the radio buttons get 2 and 3.
    first->raise();
    group.show();

    QSignalSpy clicks(&group, &CButtonGroup::clicked);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{second, first, left})
        button->click();
    group.setButton(3);
    EXPECT_EQ(clicks, (QList<QVariantList>{{1}, {0}, {2}}));
    EXPECT_TRUE(first->isOn() && second->isOn() && right->isChecked() && !left->isChecked());

    // The remaining numbers do not close up: 1 stays vacant and the last button is still 3.
    delete second;
    EXPECT_EQ(group.count(), 3);
    EXPECT_EQ(group.find(1), nullptr);
    EXPECT_EQ(group.id(right), 3);
}

} // namespace
