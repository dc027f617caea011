/*
 * Turns a CDial by mouse, wheel, keys and direct calls, and checks its memory cell, its label and
 * the painted row. The fixture connects the dial's text signal to a label and opens the window on
 * channel 3, so a test starts with a bound dial in the centre. Tests that need another cell call
 * readdress(), which binds the window again.
 */
#include "memapi/TParamInfo.h"
#include "memapi/ValueTable.h"
#include "tests/strip_controls/ControlTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace {

constexpr char kPan[] = "kInputPan/kChannelPan";
constexpr char kDelay[] = "kInputDelay/kDelayTime";
constexpr int kChannel = 3;
constexpr QSize kKnob{40, 40};

/// Far out from the knob's centre, where a pixel is a small angle.
QPoint at(double degrees)
{
    const double angle = TCircularTrace::Radian(degrees);
    // 0 is straight up and angles grow clockwise: at(90) is (520, 20) and at(-90) is (-480, 20).
    // At a radius of 500, rounding to whole pixels shifts the angle by less than a tenth of a
    // degree.
    return QPointF(20 + 500 * std::sin(angle), 20 - 500 * std::cos(angle)).toPoint();
}

class DialTest : public ControlTest {
protected:
    DialTest()
    {
        dial.setCombinedImage(numberedStrip(kKnob, 10));
        dial.setnSubImages(10);
        dial.setTableId(Table::Pan);
        // Connected before open(), so that the label also gets the text of the first value.
        QObject::connect(&dial, &CDial::textualValueChange, &label, &CLabelDisplay::setText);
        open(kChannel);
    }

    int pan() { return get(kPan, kChannel); }

    void readdress(const QString& name, int table)
    {
        dial.setNamedAddress("FE" + name);
        dial.setTableId(table);
        bind(window, kChannel);
    }

    CDial& dial = add<CDial>(QString("FE") + kPan);
    CLabelDisplay label{&window};
};

TEST_F(DialTest, TurnsByThePointersMovementAndItsLabelFollows)
{
    EXPECT_EQ(label.text(), "C");
    drag(dial, {at(90)});
    EXPECT_EQ(pan(), 0);

    // The 126 steps from -63 to 63 span 270 degrees, so a turn of 30 degrees gives 30 / 270 * 126
    // = 14.
    drag(dial, {at(90), at(105), at(120)});
    EXPECT_EQ(pan(), 14);
    EXPECT_EQ(label.text(), "R14");

    drag(dial, {at(0), at(-60)});
    EXPECT_EQ(label.text(), "L14");
}

TEST_F(DialTest, CircularDragsFromAnywhereAndPastTheEnds)
{
    // From pan 0 the ends are 135 degrees away on either side. Beyond an end the angle goes on
    // counting: a pointer that went to 170 and returned to 150 is still outside, while at 120 the
    // pan is 120 / 270 * 126 = 56. A leap of 150 degrees in one move is ignored. The very centre
    // has no angle, so there the count starts at the next point, 90, and going to 60 gives -14.
    const struct {
        const char* what;
        std::vector<QPoint> path;
        int pan;
    } cases[] = {
        {"starts behind the mark", {at(-90), at(-60)}, 14},
        {"turns back", {at(170), at(230), at(200)}, 14},
        {"stops at the upper end", {at(0), at(90), at(170), at(250)}, 63},
        {"stops at the lower end", {at(0), at(-90), at(-170), at(-250)}, -63},
        {"waits at the end for the pointer", {at(0), at(90), at(170), at(150)}, 63},
        {"comes back from the end", {at(0), at(90), at(170), at(135), at(120)}, 56},
        {"a leap across the centre", {at(10), at(160)}, 0},
        {"a start on the very centre", {{20, 20}, at(90), at(60)}, -14},
    };
    for (const auto& [what, path, expected] : cases) {
        set(kPan, kChannel, 0);
        drag(dial, path);
        EXPECT_EQ(pan(), expected) << what;
    }
    set(kPan, kChannel, 0);
    drag(dial, {at(0), at(60)}, Qt::ControlModifier);
    EXPECT_EQ(pan(), 0);
}

TEST_F(DialTest, VerticalModeScalesLongRanges)
{
    CDial::setVerticalMode(true);
    // Movement up and to the right both count: 10 pixels up and 3 to the right make 13.
    drag(dial, {{20, 20}, {20, 20}, {23, 10}});
    EXPECT_EQ(pan(), 13);

    readdress(kDelay, Table::DelayTime);
    drag(dial, {{20, 20}, {20, 20}, {20, -44}});
    EXPECT_EQ(get(kDelay, kChannel), 50000);
    // The mode is static and would carry over to later tests. EXPECT macros let a test go on after
    // a failure, so this line is reached even then.
    CDial::setVerticalMode(false);
}

TEST_F(DialTest, FollowsAnotherThreadWithoutWritingBack)
{
    set(kPan, kChannel, 63);
    EXPECT_EQ(shownRow(dial), 9);
    EXPECT_EQ(label.text(), "R63");

    // The narrower range clamps the dial on its way to the other cell's value: a write-back would store that.
    set("kInputComp/kCompKnee", kChannel, 1);
    readdress("kInputComp/kCompKnee", Table::Knee);
    EXPECT_EQ(get("kInputComp/kCompKnee", kChannel), 1);
    EXPECT_EQ(dial.value(), 1);
}

TEST_F(DialTest, WheelAndKeysStep)
{
    turnWheel(dial, 2);
    EXPECT_EQ(pan(), 2);
    // Each entry starts from the value that the one before left, so their order matters. A page is
    // 10 steps, as from 4 to 14, and PageUp at 63 stays there.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 3},    {Qt::Key_Right, 4},  {Qt::Key_PageUp, 14},
                                             {Qt::Key_Left, 13}, {Qt::Key_Down, 12},  {Qt::Key_PageDown, 2},
                                             {Qt::Key_End, 63},  {Qt::Key_PageUp, 63}};
    for (const auto& [key, expected] : steps) {
        QTest::keyClick(&dial, key);
        EXPECT_EQ(pan(), expected) << key;
    }
}

TEST_F(DialTest, DelayInSamplesStepsByTenthsOfASecond)
{
    readdress(kDelay, -7);
    set(kDelay, kChannel, 2500);
    // 2500 is first brought to a multiple of 4800 and then raised by one step: 4800 + 4800 = 9600.
    // A page is ten such steps, 48000.
    dial.addLine();
    EXPECT_EQ(get(kDelay, kChannel), 9600);
    dial.subtractLine();
    EXPECT_EQ(get(kDelay, kChannel), 4800);
    dial.addPage();
    EXPECT_EQ(get(kDelay, kChannel), 52800);
}

TEST_F(DialTest, PicksItsRowFromTheStrip)
{
    // With ten rows the centre falls at 4.5 and takes row 5, or 4 when inverted. A disabled row at
    // either end leaves nine, so the centre is row 4, or row 5 when the rows start at 1.
    const struct {
        int disabledRow;
        bool inverted;
        int atMinimum, atCentre, atMaximum;
    } cases[] = {
        {-1, false, 0, 5, 9}, {-1, true, 9, 4, 0}, {9, false, 0, 4, 8}, {0, false, 1, 5, 9}, {0, true, 9, 5, 1}};
    for (const auto& c : cases) {
        dial.setdisabledImageIndex(c.disabledRow);
        dial.setInverted(c.inverted);
        for (const auto& [value, row] : {std::pair(-63, c.atMinimum), {0, c.atCentre}, {63, c.atMaximum}}) {
            dial.setValue(value);
            EXPECT_EQ(shownRow(dial), row) << c.disabledRow << ' ' << c.inverted << ' ' << value;
        }
    }
    dial.setEnabled(false);
    EXPECT_EQ(shownRow(dial), 0);
    dial.setdisabledImageIndex(-1);
    EXPECT_TRUE(isGrey(colourAt(dial)));

    dial.setEnabled(true);
    dial.setCombinedImage(numberedStrip(kKnob, 10, 3));
    dial.setnImageCategories(3);
    dial.setCurrentImage(2);
    // Index 3 is past the last of the three columns and is ignored, so column 2 stays.
    dial.setCurrentImage(3);
    EXPECT_EQ(dial.size(), kKnob);
    EXPECT_EQ(colourAt(dial).green(), 2);

    dial.setnSubImages(0);
    EXPECT_EQ(dial.currentIndex(), -1);
}

TEST_F(DialTest, CopyPasteAndReset)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    set(kPan, kChannel, 20);
    dial.copyParameters(stream, 0);
    // A second record, for the next parameter number, follows the copied one. Pasting it into this
    // dial must not store its -5.
    TParamInfoWriter({{dial.element, 0, int16_t(dial.parameter + 1)}, -5}, &stream);

    dial.reset2AltDefaults(0);
    EXPECT_EQ(pan(), 0);
    buffer.seek(0);
    dial.pasteParameters(stream, 0);
    EXPECT_EQ(pan(), 20);
    dial.pasteParameters(stream, 0);
    EXPECT_EQ(pan(), 20) << "the record of another parameter";
}

TEST_F(DialTest, TextOnRequestWhileBlockedAndAsOnOff)
{
    QSignalSpy texts(&dial, &CDial::textualValueChange);
    std::thread([&] { dial.process(nullptr, kValueChanged, 1); }).join();
    settle();
    EXPECT_EQ(texts.size(), 1);

    dial.blockSignals(true);
    // The value reaches the memory at once, while the text is held back until signals are
    // unblocked.
    dial.setValue(5);
    EXPECT_EQ(pan(), 5);
    dial.blockSignals(false);
    settle();
    EXPECT_EQ(label.text(), "R5");

    dial.changeAltAddressMode(true);
    dial.process(nullptr, kValueChanged, 0);
    EXPECT_EQ(label.text(), "ON");
    set(kPan, kChannel, -63);
    EXPECT_EQ(label.text(), "OFF");

    // The emission that is still waiting must not reach a dial that is gone.
    dial.blockSignals(true);
    dial.setValue(0);
    delete &dial;
    settle();
}

TEST_F(DialTest, NumberTipShowsUnderThePointerAndGoesWithTheDial)
{
    dial.setNumberToolTip(true);
    dial.move(50, 60);
    const QPointer tip = window.findChild<CDialTip*>();
    EXPECT_FALSE(tip->isVisible());

    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&dial, &enter);
    dial.setValue(-20);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "L20");
    // The dial sits at (50, 60) and is 40 pixels high, so the tip appears at (50, 99): the bottom
    // of a QRect is the last row inside it.
    EXPECT_EQ(tip->pos(), dial.geometry().bottomLeft());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&dial, &leave);
    EXPECT_FALSE(tip->isVisible());
    delete &dial;
    EXPECT_TRUE(tip.isNull());
}

} // namespace
