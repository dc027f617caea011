/*
 * Drives a vertical CFader by dragging, typing, wheel and keys, and compares its cell, its label
 * and the place of its thumb. Fader and label are connected both ways: the fader sends its text,
 * and a number typed into the label returns through acceptNum(). A thumb of 20 pixels in a fader
 * of 220 leaves 200 pixels of travel, with the maximum at the top. The last test needs no console
 * and pages a bare slider.
 */
#include "memapi/ValueTable.h"
#include "tests/strip_controls/ControlTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr char kLevel[] = "kInputFader/kFader";
constexpr int kChannel = 5;
constexpr int kUnity = 823;
constexpr int kTravel = 200;
constexpr QSize kThumb{16, 20};

class FaderTest : public ControlTest {
protected:
    FaderTest()
    {
        label.setGeometry(100, 0, 60, 16);
        label.setEditable(true);
        QObject::connect(&fader, &CFader::textualValueChange, &label, &CLabelDisplay::setText);
        QObject::connect(&label, &CLabelDisplay::valueChanged, &fader, &CFader::acceptNum);
    }

    CFader& addFader(const QString& namedAddress)
    {
        CFader& added = add<CFader>(namedAddress);
        added.resize(kThumb.width(), kTravel + kThumb.height());
        added.setThumbImage(numberedStrip(kThumb, 2));
        added.setnSubImages(2);
        added.setFlipValues(true);
        added.setTableId(Table::Level);
        return added;
    }

    int level() { return get(kLevel, kChannel); }
    // Depends on where the thumb is now, so it must be asked again after a change of value.
    QPoint grip() const { return fader.sliderRect().center(); }

    QLineEdit* openNumberBox()
    {
        QTest::mouseDClick(&label, Qt::LeftButton);
        return label.findChild<QLineEdit*>();
    }

    CFader& fader = addFader("FEkInputFader/kFader");
    CLabelDisplay label{&window};
};

TEST_F(FaderTest, DragThenTypedNumberAgreeWithASecondFader)
{
    CFader& second = addFader("FEkInputFader/kFader");
    open(kChannel);
    EXPECT_EQ(label.text(), "-∞dB");
    EXPECT_EQ(fader.sliderRect().top(), kTravel);

    drag(fader, {grip(), grip() - QPoint(0, kTravel / 2)});
    settle();
    const int dragged = level();
    // Half the travel is about half of 1023, with a tolerance for whole pixels. The second fader
    // has to follow through the shared cell.
    EXPECT_NEAR(dragged, 512, 3);
    EXPECT_EQ(label.text(), valueText(memory(), Table::Level, dragged));
    EXPECT_EQ(second.sliderRect().top(), kTravel / 2);

    QLineEdit* box = openNumberBox();
    QTest::keyClicks(box, "-6");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(label.text(), "-6.00dB");
    EXPECT_EQ(second.value(), level());
    EXPECT_NEAR(fader.sliderRect().top(), kTravel - kTravel * level() / 1023, 1);
    EXPECT_EQ(second.sliderRect(), fader.sliderRect());
    EXPECT_EQ(shownRow(fader, grip()), 0);

    memory().MAPI_performUndoRedo(false);
    EXPECT_EQ(level(), dragged);
}

TEST_F(FaderTest, ReturnAloneLeavesAClosedFaderClosed)
{
    open(kChannel);
    // Return confirms the box with nothing typed, and that must not open the fader.
    QTest::keyClick(openNumberBox(), Qt::Key_Return);
    EXPECT_EQ(level(), 0);
}

TEST_F(FaderTest, NeverJumpsOnAClickBesideTheThumb)
{
    set(kLevel, kChannel, kUnity);
    open(kChannel);
    // At 823 the top of the thumb is near 200 - 200 * 823 / 1023 = 39, so it covers about 39 to
    // 59. Presses at 200 and at 2 miss it and change nothing, nor does a press on the thumb
    // without movement.
    drag(fader, {{8, kTravel}, {8, kTravel - 20}});
    drag(fader, {{8, 2}});
    drag(fader, {grip()});
    EXPECT_EQ(level(), kUnity);

    drag(fader, {grip(), {900, -900}});
    EXPECT_EQ(level(), 1023);
    // The middle button does jump: 210 is the centre of a thumb at the bottom, hence 0.
    QTest::mouseClick(&fader, Qt::MiddleButton, {}, {8, kTravel + kThumb.height() / 2});
    EXPECT_EQ(level(), 0);
}

TEST_F(FaderTest, WithoutTrackingTheReleaseSetsTheValue)
{
    fader.setTracking(false);
    open(kChannel);
    QSignalSpy moves(&fader, &CFader::sliderMoved);
    QTest::mousePress(&fader, Qt::LeftButton, {}, grip());
    // Without tracking, the move is reported by sliderMoved but leaves the cell at 0 until the
    // release.
    moveMouse(fader, {8, 0});
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(level(), 0);
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, grip());
    EXPECT_EQ(level(), 1023);
}

TEST_F(FaderTest, WheelKeysAndAlternativeDefault)
{
    open(kChannel);
    // A wheel notch is 10 steps, so five back from 30 stop at 0. Among the keys below, Left has no
    // effect, and Home means the top, 1023, and End the bottom, 0.
    turnWheel(fader, 3);
    EXPECT_EQ(level(), 30);
    turnWheel(fader, -5);
    EXPECT_EQ(level(), 0);
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 1},      {Qt::Key_PageUp, 11}, {Qt::Key_Left, 11},
                                             {Qt::Key_Home, 1023}, {Qt::Key_Down, 1022}, {Qt::Key_PageDown, 1012},
                                             {Qt::Key_End, 0}};
    for (const auto& [key, expected] : steps) {
        QTest::keyClick(&fader, key);
        EXPECT_EQ(level(), expected) << key;
    }
    fader.reset2AltDefaults(0);
    EXPECT_EQ(level(), kUnity);
}

TEST_F(FaderTest, FlippedLinearLawSpansAnyRange)
{
    for (const char* address : {"FEkInputAttenuator/kAtt", "FEkInputHPF/kEQHPFFreq", "FEkInputPan/kChannelPan"}) {
        CFader& linear = addFader(address);
        // Called in each round because the fader just added has to be bound too.
        open(kChannel);
        drag(linear, {linear.sliderRect().center(), {8, -50}});
        EXPECT_EQ(readValue(memory(), linear.address()), maximumValue(memory(), linear.address())) << address;
        EXPECT_EQ(linear.sliderRect().top(), 0);
        QTest::keyClick(&linear, Qt::Key_End);
        EXPECT_EQ(readValue(memory(), linear.address()), minimumValue(memory(), linear.address())) << address;
        EXPECT_EQ(linear.sliderRect().top(), kTravel);
    }
}

TEST_F(FaderTest, BlockedSignalsDelayOnlyTheText)
{
    open(kChannel);
    fader.blockSignals(true);
    fader.setValue(kUnity);
    fader.blockSignals(false);
    EXPECT_EQ(level(), kUnity);
    EXPECT_TRUE(waitUntil([&] { return label.text() == valueText(memory(), Table::Level, kUnity); }));
}

TEST_F(FaderTest, LendsANameLabelForEachPress)
{
    QObject::connect(&fader, &CFader::alternativeDisplayBegin, &label, &CLabelDisplay::altDisplayBegin);
    QObject::connect(&fader, &CFader::alternativeDisplayEnd, &label, &CLabelDisplay::altDisplayEnd);
    open(kChannel);
    label.setText("Kick");
    // The second round shows that the name survives: the label must not have kept the level text
    // as the one to restore.
    for (int press = 0; press < 2; ++press) {
        drag(fader, {grip()});
        EXPECT_EQ(label.text(), "-∞dB");
        EXPECT_TRUE(waitUntil([&] { return label.text() == "Kick"; }));
    }

    QSignalSpy begins(&fader, &CFader::alternativeDisplayBegin);
    QSignalSpy ends(&fader, &CFader::alternativeDisplayEnd);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, grip());
    EXPECT_FALSE(begins.isEmpty());
    EXPECT_EQ(ends.size(), begins.size());

    // A dialog that opens during the press swallows the release.
    QTest::mousePress(&fader, Qt::LeftButton, {}, grip());
    // A move with no button held tells the fader that the press is over, and it must end the
    // display then.
    moveMouse(window, {}, Qt::NoButton);
    EXPECT_EQ(ends.size(), begins.size());
}

// Ranges from 0 to 1000 in pages of 10 and starts at 500; the transformation passes values on
// unchanged.
struct PlainSlider : CSlider {
    PlainSlider() : CSlider(0, 1000, 10, 500, Qt::Horizontal) { resize(300, 20); }
    int applyFlipedTransformation(int value, int, int) const override { return value; }
    int tableId() const override { return 0; }
};

TEST(SliderTest, UnboundSliderPagesWhileHeld)
{
    PlainSlider slider;
    slider.show();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {2, 10});
    EXPECT_EQ(slider.value(), 490);

    // Holding the button pages on by timer: 500 at the press, then further steps of 10 until at
    // least 520. The release has to stop that timer.
    QTest::mousePress(&slider, Qt::LeftButton, {}, {298, 10});
    EXPECT_EQ(slider.value(), 500);
    EXPECT_TRUE(waitUntil([&] { return slider.value() >= 520; }));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, {298, 10});
    EXPECT_FALSE(slider.findChild<QTimer*>()->isActive());
}

} // namespace
