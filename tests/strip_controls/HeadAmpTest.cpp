/*
 * Checks how a phantom key, a gain dial and the dial's label follow an input channel's patch to
 * the head amp cell behind it. The fixture fills cells of units 9 and 10, then opens the controls
 * on channel 2; the label gets its text and enabled state through signals of the dial. The tests
 * change the patch, a unit's set-up or the bound channel in memory, then compare what is shown and
 * which cell was written.
 */
#include "memapi/TParamInfo.h"
#include "memapi/ValueTable.h"
#include "tests/strip_controls/ControlTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/CLabelDisplay.h"

#include <QBuffer>
#include <QTest>

namespace {

constexpr char kPatch[] = "kPatchInInput/kPatchIn";
constexpr int kChannel = 2;
// Input 3 starts on AD 3, the third port of this unit; AD 10 is the second port of the next.
constexpr int kUnit = 9;
constexpr int kAd10 = 10;

class HeadAmpTest : public ControlTest {
protected:
    HeadAmpTest()
    {
        // The keys name port 1, but the patch decides the cell: input 3 on AD 3 leads to Gain3 and
        // Phantom3 of unit 9, hence 20 and on.
        phantom.setXtraInfo("kKW612/kKW612Phantom1");
        gain.setXtraInfo("kKW612/kKW612Gain1");
        gain.setTableId(Table::HeadAmpGain);
        gain.setCombinedImage(numberedStrip({30, 30}, 10));
        gain.setnSubImages(10);
        QObject::connect(&gain, &CDial::textualValueChange, &label, &CLabelDisplay::setText);
        QObject::connect(&gain, &C48VDial::enabledUpdate, &label, &QWidget::setEnabled);
        set("kKW612/kKW612Gain3", kUnit, 20);
        set("kKW612/kKW612Phantom3", kUnit, 1);
        set("kKW612/kKW612Gain2", kUnit + 1, 45);
        open(kChannel);
    }

    void expectShown(int decibels, bool powered)
    {
        EXPECT_TRUE(gain.isEnabled() && phantom.isEnabled() && label.isEnabled());
        EXPECT_EQ(label.text(), valueText(memory(), Table::HeadAmpGain, decibels));
        EXPECT_EQ(phantom.isOn(), powered);
    }

    CLabelDisplay label{&window};
    C48V& phantom = add<C48V>("FEkPatchInInput");
    C48VDial& gain = add<C48VDial>("FEkPatchInInput");
};

TEST_F(HeadAmpTest, FollowsThePatchFromPortToPortToNone)
{
    expectShown(20, true);
    set(kPatch, kChannel, kAd10);
    expectShown(45, false);
    set("kKW612/kKW612Gain2", kUnit + 1, 46);
    expectShown(46, false);

    // An edit goes to the cell patched at that moment. Gain2 of unit 10 steps from 46 to 47 and
    // its phantom turns 1, while unit 9 keeps 20 and 1.
    turnWheel(gain, 1);
    QTest::mouseClick(&phantom, Qt::LeftButton);
    set(kPatch, kChannel, 0);
    EXPECT_FALSE(gain.isEnabled() || phantom.isEnabled() || label.isEnabled() || phantom.isOn());
    EXPECT_EQ(gain.currentIndex(), 0);

    EXPECT_EQ(get("kKW612/kKW612Gain2", kUnit + 1), 47);
    EXPECT_EQ(get("kKW612/kKW612Phantom2", kUnit + 1), 1);
    EXPECT_EQ(get("kKW612/kKW612Gain3", kUnit), 20);
    EXPECT_EQ(get("kKW612/kKW612Phantom3", kUnit), 1);
}

TEST_F(HeadAmpTest, FindsAnExternalUnitThatIsSetUpLater)
{
    constexpr int kFirstSlotInput = 57;
    set("kKW612/kKW612Gain1", 4, 33);
    set(kPatch, kChannel, kFirstSlotInput);
    // The cell already holds 33, but input 57 finds no unit until unit 4 gets its port.
    EXPECT_FALSE(gain.isEnabled());
    set("kSetupKW612/kKW612Port", 4, 1);
    expectShown(33, false);
}

TEST_F(HeadAmpTest, WatchesThePatchOfTheChannelItIsReboundTo)
{
    memory().MAPI_bindProxyChannel(&gain, 20);
    bind(phantom, 20);
    set(kPatch, 20, kAd10);
    expectShown(45, false);
}

TEST_F(HeadAmpTest, CopyAndResetUseThePortsCell)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    gain.copyParameters(stream, 0);
    gain.reset2defaults(0);
    phantom.reset2defaults(0);
    EXPECT_EQ(get("kKW612/kKW612Gain3", kUnit), 0);
    EXPECT_EQ(get("kKW612/kKW612Phantom3", kUnit), 0);

    buffer.seek(0);
    // The record carries the key of the patched cell, not the port 1 key the dial was given.
    EXPECT_EQ(TParamInfoReader(&stream).key(), cellOf(memory(), "kKW612/kKW612Gain3", kUnit).key());
    buffer.seek(0);
    gain.pasteParameters(stream, 0);
    EXPECT_EQ(get("kKW612/kKW612Gain3", kUnit), 20);

    set(kPatch, kChannel, 0);
    const qint64 oneRecord = buffer.size();
    // Without a patch there is no cell, so neither control may lengthen the buffer.
    gain.copyParameters(stream, 0);
    phantom.copyParameters(stream, 0);
    EXPECT_EQ(buffer.size(), oneRecord);
}

} // namespace
