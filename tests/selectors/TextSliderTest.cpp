/*
 * Checks how a text slider turns its value into text, and how typing, dragging, clicks, keys and
 * the wheel turn into a new value. Sliders bound to a parameter are set up before open() and then
 * judged by their text, their signals and the value in the memory. The test of the drag's speed
 * uses sliders that have neither form nor parameter.
 */
#include "tests/selectors/FormTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/CTextSlider.h"

#include <QLineEdit>

namespace {

constexpr char kDelay[] = "kInputDelay/kDelayTime";
constexpr char kFrequency[] = "kInputHPF/kEQHPFFreq";

class TextSliderTest : public FormTest {
protected:
    CTextSlider& addBound(const char* parameter) { return add<CTextSlider>(QString("FE") + parameter); }

    // Return must hide the box and give the focus back to the slider. The box is not cleared
    // first, so typing has to replace what it shows.
    static void type(CTextSlider& slider, const QString& number)
    {
        QTest::mouseDClick(&slider, Qt::LeftButton);
        auto* box = slider.findChild<QLineEdit*>();
        ASSERT_TRUE(box && box->isVisible());
        QTest::keyClicks(box, number);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(box->isHidden() && slider.hasFocus());
    }
};

TEST_F(TextSliderTest, MakesItsTextFromTheFormatTheMatchOrTheLookup)
{
    CTextSlider& slider = addBound(kDelay);
    slider.ensurePolished();
    open();
    EXPECT_EQ(slider.valueText(), "0.0");
    set(kDelay, 0, 125);
    EXPECT_EQ(slider.valueText(), "12.5");

    // The value stays 125 from here on, so a forced update is what makes the text anew after a
    // setting.
    const auto textAfterUpdate = [&slider] {
        slider.forceUpdate();
        return slider.valueText();
    };
    slider.setFormatLabel("%1.0f");
    slider.setValueLabel("%");
    // 125 / 5 = 25, shown without decimals.
    slider.setRangeDiv(5);
    EXPECT_EQ(textAfterUpdate(), "25%");
    slider.setMatchLabel("OFF");
    slider.setMatchValue(125);
    EXPECT_EQ(textAfterUpdate(), "OFF");
    // The lookup wins over the match, which 125 still fits: in hexadecimal it is 7d.
    slider.setLookupFunc([](QString& out, int value) { return out.setNum(value, 16), true; });
    EXPECT_EQ(textAfterUpdate(), "7d");
}

TEST_F(TextSliderTest, TakesTypedNumbersInTheUnitOfItsText)
{
    CTextSlider& delay = addBound(kDelay);
    delay.setRangeDiv(100);
    delay.setEditable(true);
    CTextSlider& frequency = addBound(kFrequency);
    frequency.setTableId(Table::Frequency);
    frequency.setUseTableId(true);
    frequency.setEditable(true);
    open();
    EXPECT_EQ(get(kFrequency), 28) << "the range that clamps the initial 0 must not write";

    // 0.29 * 100 comes out just under 29 in binary floating point, yet must give 29, while 0.299
    // must not be rounded up to 30. Numbers outside the range stop at its ends, 100000 and 0.
    for (const auto& [typed, stored] : {std::pair{"0.29", 29}, {"0.299", 29}, {"99999", 100000}, {"-3", 0}}) {
        type(delay, typed);
        EXPECT_EQ(get(kDelay), stored) << typed;
    }
    type(frequency, "100");
    EXPECT_EQ(get(kFrequency), 32);
    EXPECT_EQ(frequency.valueText(), "100Hz");
}

TEST_F(TextSliderTest, ADragIsFasterOnAWideRangeUnlessShiftIsHeld)
{
    const struct {
        int maximum;
        Qt::KeyboardModifier keys;
        int value;
    } cases[] = {
        {126, Qt::NoModifier, 5}, {127, Qt::NoModifier, 50}, {1000, Qt::NoModifier, 500}, {1000, Qt::ShiftModifier, 5}};
    for (const auto& [maximum, keys, value] : cases) {
        CTextSlider slider(0, maximum, 10, 0);
        // The drag ends 10 pixels above its start, and two pixels make a step, hence 5; the ranges
        // from 127 on go faster. The detour down to 30 must not count: reckoned from there, the 32
        // pixels would give 16 steps.
        drag(slider, {{5, 8}, {5, 30}, {5, -2}}, keys);
        EXPECT_EQ(slider.value(), value) << maximum;
    }
}

TEST_F(TextSliderTest, WithoutTrackingADragWritesOnlyAtItsEnd)
{
    CTextSlider& slider = addBound(kFrequency);
    slider.setTracking(false);
    open();
    const QSignalSpy changes(&slider, &CTextSlider::valueChanged);
    // Six pixels up are three steps, 28 to 31, with one signal for the whole drag.
    drag(slider, {{5, 8}, {5, 4}, {5, 2}});
    EXPECT_EQ(changes, QList<QVariantList>{{31}});
    EXPECT_EQ(get(kFrequency), 31);
}

TEST_F(TextSliderTest, ClicksKeysAndTheWheelStep)
{
    CTextSlider& slider = addBound(kDelay);
    slider.setClickStepping(true);
    slider.setPageStep(1);
    slider.setRangeDiv(0); // counts samples
    open();

    // At 48 kHz, 1000 samples are 20.83 ms; a page goes to 20.9 or 20.7.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Home, 0},   {Qt::Key_End, 100000},  {Qt::Key_Up, 1001},
                                            {Qt::Key_Down, 999}, {Qt::Key_PageUp, 1003}, {Qt::Key_PageDown, 993}};
    for (const auto& [key, value] : keys) {
        // Each key starts from 1000 again. Page Down comes last and leaves 993, from which seven
        // steps of the wheel lead back to 1000.
        slider.setValue(1000);
        QTest::keyClick(&slider, key);
        EXPECT_EQ(get(kDelay), value);
    }

    turnWheel(slider, 7);
    EXPECT_EQ(get(kDelay), 1000);
    // A click in the lower part steps down and one in the upper part steps up; the cursor checked
    // below changes with them.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {5, 13});
    EXPECT_EQ(get(kDelay), 999);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {5, 3});
    EXPECT_EQ(get(kDelay), 1000);

    for (const auto& [y, tipRow] : {std::pair{3, 3}, {13, 12}}) {
        moveMouse(slider, {5, y}, Qt::NoButton);
        EXPECT_EQ(slider.cursor().pixmap().toImage().pixelColor(7, tipRow), Qt::black);
    }
}

TEST_F(TextSliderTest, WhereTheValueCountsNoSamplesAPageIsThePageStep)
{
    CTextSlider& delay = addBound(kDelay);
    delay.setRangeDiv(100);
    CTextSlider& frequency = addBound(kFrequency);
    frequency.setTableId(Table::Frequency);
    frequency.setUseTableId(true);
    open();

    const struct {
        CTextSlider& slider;
        const char* parameter;
        int value;
    } cases[] = {{delay, kDelay, 50000}, {delay, kDelay, 0}, {frequency, kFrequency, 28}, {frequency, kFrequency, 63}};
    for (const auto& [slider, parameter, value] : cases) {
        slider.setValue(value);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        // Page Up stops at the maximum, so Page Down is reckoned from where it stopped, not from
        // the starting value.
        const int up = std::min(value + slider.pageStep(), slider.maxValue());
        EXPECT_EQ(get(parameter), up) << parameter << ' ' << value;
        QTest::keyClick(&slider, Qt::Key_PageDown);
        EXPECT_EQ(get(parameter), up - slider.pageStep()) << parameter << ' ' << value;
    }
}

TEST_F(TextSliderTest, SignalsWhatTheMemoryKept)
{
    // The flat trigger falls back to 0 at once.
    CTextSlider& slider = addBound("kGEQ/kGEQFlat");
    open();
    const QSignalSpy changes(&slider, &CTextSlider::valueChanged);
    // Listeners get what the memory holds after the write, 0, and not the 1 that was asked for.
    slider.setValue(1);
    EXPECT_EQ(changes, QList<QVariantList>{{0}});
}

} // namespace
