/*
 * Drives the Fade Time page of the scene window through its buttons, sliders and menu, and checks
 * the result both in the controls and in the memory cells behind them. The fixture starts the
 * program without page editors and opens the page before each test. Controls are found by object
 * name, and a missing one throws, which fails the test. Cells are counted from 0, while the
 * numbers in the object names start at 1.
 */
#include "tests/scene/SceneTest.h"
#include "tests/support/Waiting.h"
#include "utilities/Images.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"

#include <QLineEdit>

namespace {

constexpr char kInputFade[] = "kInputFadeTime/kFadeLevelOn";
constexpr char kMixFade[] = "kMixFadeTime/kFadeLevelOn";
constexpr char kDcaFade[] = "kDCAFadeTime/kFadeLevelOn";
constexpr char kPanMode[] = "kSceneFadeTimeEnable/kFadePanMode";

class FadeTimeTest : public SceneTest {
protected:
    void SetUp() override
    {
        // This starts the program, so it has to come before the window can be opened from the
        // menu.
        withPages(false);
        openScene("Fade Time");
    }

    // Waits until the button has left its clicked state, so that a second click on the same button
    // is not made during the first. A failed assertion leaves just this helper, and the test goes
    // on.
    void click(const QString& name)
    {
        auto& button = find<COnOffButton>(name);
        ASSERT_TRUE(button.isVisible() && waitUntil([&] { return !button.isClicked(); })) << qPrintable(name);
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }

    void undo() { choose("Edit/Undo"); }

    /// The fade switches that are on, in groups of that side.
    int lit(std::initializer_list<const char*> groups)
    {
        int count = 0;
        for (const char* group : groups) {
            // The search also reaches buttons nested deeper in the group, and each one that is on
            // adds 1.
            for (const COnOffButton* button : find<CButtonGroup>(group).findChildren<COnOffButton*>())
                count += button->isOn();
        }
        return count;
    }

    // The DCA switches count as input side, although their state is kept in a cell of its own.
    int litInputSide() { return lit({"input_BGroup", "stin_BGroup", "fxrtn_BGroup", "dca_BGroup"}); }
    int litOutputSide() { return lit({"mix_BGroup", "matrix_BGroup", "stereo_BGroup"}); }
};

// One switch is lit on each side beforehand. An undo must therefore come back to 1 and not to 0,
// and a change that spilled over to the other side would show in its count.
TEST_F(FadeTimeTest, SetAllAndClearAllSwitchOneSideAsOneUndoStep)
{
    set(kInputFade, 2, 1);
    set(kMixFade, 4, 1);
    click("setAll_Input");
    EXPECT_EQ(litInputSide(), 64);
    EXPECT_EQ(get(kDcaFade, 7), 1);
    EXPECT_EQ(litOutputSide(), 1);
    undo();
    EXPECT_EQ(litInputSide(), 1);
    EXPECT_TRUE(find<COnOffButton>("input_Fade3").isOn());
    EXPECT_EQ(get(kDcaFade, 7), 0);

    click("setAll_Output");
    EXPECT_EQ(litOutputSide(), 34);
    click("clearAll_Output");
    EXPECT_EQ(litOutputSide(), 0);
    EXPECT_EQ(litInputSide(), 1);
    // Set all and clear all are two steps: the first undo returns from 0 to 34, the second from 34
    // to the single switch.
    undo();
    EXPECT_EQ(litOutputSide(), 34);
    undo();
    EXPECT_EQ(litOutputSide(), 1);
    EXPECT_EQ(get(kMixFade, 4), 1);
}

TEST_F(FadeTimeTest, SlidersShowTakeAndPageSecondsWhole)
{
    auto& slider = find<CTextSlider>("fxrtn_Edit4");
    // The text must match and also fit: one wider than the slider would be cut off.
    const auto shows = [&](const QString& text) {
        return slider.valueText() == text && slider.fontMetrics().horizontalAdvance(text) <= slider.width();
    };
    EXPECT_TRUE(shows("----"));
    // A double click opens a line edit inside the slider, and the carriage return at the end of
    // the typed text commits it.
    QTest::mouseDClick(&slider, Qt::LeftButton);
    auto* box = slider.findChild<QLineEdit*>();
    ASSERT_TRUE(box);
    QTest::keyClicks(box, "12.5\r");
    settle();
    // The cell counts tenths of a second, so 12.5 is stored as 125, and 600 reads as 60.0 below.
    EXPECT_EQ(get("kInputFadeTime/kFadeTime", 0x3E), 125);
    EXPECT_TRUE(shows("12.5"));
    set("kInputFadeTime/kFadeTime", 0x3E, 600);
    EXPECT_TRUE(shows("60.0"));

    // A page is the slider's page step of ten tenths, as the text counts them.
    const std::pair<Qt::Key, const char*> pages[] = {
        {Qt::Key_PageDown, "59.0"}, {Qt::Key_PageDown, "58.0"}, {Qt::Key_PageUp, "59.0"}};
    // Starting from 600, the keys lead to 590, 580 and back to 590.
    for (const auto& [key, text] : pages) {
        QTest::keyClick(&slider, key);
        settle();
        EXPECT_TRUE(shows(text)) << qPrintable(slider.valueText());
    }
}

TEST_F(FadeTimeTest, ThePanModeSwitchesChooseOneMode)
{
    auto& allInputs = find<COnOffButton>("allinput_Button");
    auto& asFading = find<COnOffButton>("allinput_Button_2");
    EXPECT_TRUE(!allInputs.isOn() && asFading.isOn());
    click("allinput_Button");
    EXPECT_EQ(get(kPanMode), 1);
    EXPECT_TRUE(allInputs.isOn() && !asFading.isOn());
    // Clicking the switch that is already on leaves it on, so one of the two modes stays chosen.
    click("allinput_Button");
    EXPECT_EQ(get(kPanMode), 1);
    click("allinput_Button_2");
    EXPECT_EQ(get(kPanMode), 0);
    EXPECT_TRUE(!allInputs.isOn() && asFading.isOn());
}

TEST_F(FadeTimeTest, InputLabelsFollowThePairMode)
{
    // The label is part of a picture, so the button's image is compared with the image file for
    // the expected number.
    const auto reads = [&](int strip, int number) {
        return find<COnOffButton>(QString("input_Fade%1").arg(strip)).combinedImage().toImage() ==
               NS_Utilities::loadPixmap(QString("fade_nsw_%1.png").arg(number)).toImage();
    };
    EXPECT_TRUE(reads(2, 2) && reads(3, 3) && reads(48, 48));
    set("kSetupPairMode/kPairMode", 0, 1);
    // In this mode an odd strip n reads (n + 1) / 2 and an even one 24 + n / 2: strip 3 reads 2,
    // strip 4 reads 26 and strip 48 still reads 48.
    EXPECT_TRUE(reads(1, 1) && reads(2, 25) && reads(3, 2) && reads(4, 26) && reads(48, 48));
    // Strip 2 now reads 25 but still writes cell 1, because the mode changes the label and not the
    // cell.
    click("input_Fade2");
    EXPECT_EQ(get(kInputFade, 1), 1);
    set("kSetupPairMode/kPairMode", 0, 0);
    EXPECT_TRUE(reads(2, 2) && reads(3, 3));
}

} // namespace
