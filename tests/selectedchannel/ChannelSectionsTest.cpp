/*
 * Works the dials, displays and buttons of the open view and compares the console's stored values
 * with the texts shown. A test selects a channel, edits through the helpers of the fixture and
 * reads the parameter back at that channel's element. Elements count from 0 within their own kind,
 * so channel kMix1 + 1 is element 1 of the kMix parameters. Some tests then select another channel
 * to show that the edit stayed where it was made.
 */
#include "tests/selectedchannel/SelectedChannelTest.h"
#include "tests/support/Input.h"

namespace {

TEST_F(SelectedChannelTest, TypedAndTurnedValuesReachTheShownChannel)
{
    struct Entry {
        const char* dial;
        const char* typed;
        const char* parameter;
        int value;
        const char* shown;
    };
    // Parameters hold whole numbers in the finest step shown: -6.0dB is -60 and 0.29ms is 29. The
    // delay entry also tests rounding, as 0.29 * 100 is slightly below 29 in binary floating point
    // and cutting it off would give 28.
    constexpr Entry kEntries[] = {
        {"eqF_3", "1000", "kInputEQ/kEQ3F", 72, "1.00kHz"},
        {"eqG_4", "-6", "kInputEQ/kEQ4G", -60, "-6.0dB"},
        {"delayDial", "0.29", "kInputDelay/kDelayTime", 29, "0.29ms"},
        {"delaySGain", "-3", "kInputMS/kSGain", -30, "-3.0dB"},
    };
    select(5);
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.dial);
        type(entry.dial + QString("Display"), entry.typed);
        EXPECT_EQ(get(entry.parameter, 5), entry.value);
        EXPECT_EQ(text(entry.dial + QString("Display")), entry.shown);
        // One notch adds 1 to the stored value, so the dial must have taken over the typed value.
        turnWheel(find(entry.dial), 1);
        EXPECT_EQ(get(entry.parameter, 5), entry.value + 1);
    }

    // The gate's and the compressor's values are turned, not typed.
    for (const char* dial : {"gateThresholdDial", "gateFIlterFreq", "compRatio", "compThreshold"}) {
        SCOPED_TRACE(dial);
        auto& display = find<CLabelDisplay>(dial + QString("Display"));
        QTest::mouseDClick(&display, Qt::LeftButton);
        // A double click on a typed display opens a line edit inside it, and here none may appear.
        EXPECT_FALSE(display.findChild<QLineEdit*>());
    }
    const QImage curve = find("CompCurve").grab().toImage();
    const int threshold = get("kInputComp/kCompThreshold", 5);
    // Far enough for the curve to bend elsewhere.
    constexpr int kNotches = -200;
    turnWheel(find("compThreshold"), kNotches);
    settle();
    EXPECT_EQ(get("kInputComp/kCompThreshold", 5), threshold + kNotches);
    EXPECT_NE(find("CompCurve").grab().toImage(), curve);
    turnWheel(find("HADial"), 3);
    EXPECT_EQ(get("kKW612/kKW612Gain6", 9), 3);
}

TEST_F(SelectedChannelTest, FlatAsksAndWorksEveryTime)
{
    DialogAnswers user;
    select(kMatrix1 + 1);
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes}) {
        type("eqG_2Display", "9");
        user.click(answer);
        click("eqFlat");
        // The gain is typed anew in each round, 9 being stored as 90. No must leave it, and the
        // second Yes shows that the question comes again.
        EXPECT_EQ(get("kMatrixEQ/kEQ2G", 1), answer == QMessageBox::Yes ? 0 : 90);
    }
    EXPECT_EQ(user.texts.last(), "Reset EQ Gains?");
}

TEST_F(SelectedChannelTest, TheHalvesOfAnEightBandEqKeepToThemselves)
{
    select(kMix1);
    click("eqUpper");
    EXPECT_TRUE(shown("eqBandHigh"));
    click("eqHPF");
    EXPECT_EQ(get("kMixEQ/kEQ5Type"), 2);
    EXPECT_EQ(text("eqG_1Display"), "OFF");
    EXPECT_FALSE(find("eqQ_1").isEnabled());
    turnWheel(find("eqG_1"), 1);
    // With the upper half shown, the first dial belongs to band 5. As a high-pass filter that band
    // has no gain, so the dial switches the filter on, and band 1 must not notice.
    EXPECT_EQ(get("kMixEQ/kEQ5HPFOn"), 1);
    EXPECT_EQ(get("kMixEQ/kEQ1HPFOn"), 0);

    click("eqLower");
    set("kMixEQ/kEQ8Type", 0, 2);
    EXPECT_EQ(text("eqG_1Display"), "0.0dB");
    // Band 8 shares the fourth dial with band 4, which is the one shown now, so the type just set
    // must not turn this text into OFF.
    EXPECT_EQ(text("eqG_4Display"), "0.0dB");
    EXPECT_TRUE(find("eqQ_1").isEnabled());

    click("eqUpper");
    // The upper half is still chosen when the selection moves to a channel without one.
    select(0);
    EXPECT_FALSE(shown("eqBandHigh"));
    EXPECT_EQ(text("eqF_2Display"), "1.00kHz");
}

TEST_F(SelectedChannelTest, ACompanderAndABandPassChangeWhatTheirDialsMean)
{
    EXPECT_EQ(text("compKneeDisplay"), "2");
    set("kInputComp/kCompType", 0, 2);
    EXPECT_EQ(text("compKneeDisplay"), "3dB");
    EXPECT_EQ(text("compGainDisplay"), "-18.0dB");

    pick("gateFilterTypePopup", "BPF");
    EXPECT_TRUE(shown("gateFIlterQ"));
    // Both changes were made on channel 0, so channel 1 must still show the plain meaning.
    select(1);
    EXPECT_FALSE(shown("gateFIlterQ") || shown("gateFilterQDisplay"));
    EXPECT_EQ(text("compKneeDisplay"), "2");
}

TEST_F(SelectedChannelTest, SendsFollowTheirBuses)
{
    for (const int bus : {0, 1})
        set("kMixPair/kPair", bus, 1);
    EXPECT_TRUE(lit("pair_button_2"));
    turnWheel(find("mixDial_1"), -5);
    settle();
    // Once its buses are paired, the first dial is a pan for both.
    EXPECT_EQ(get("kInputToMixPan/kMix0102Pan"), -5);
    EXPECT_EQ(text("mixDialDisplay_1"), "L5");

    // The MATRIX buses are not paired.
    select(kStereoA);
    type("mixDialDisplay_1", "0");
    EXPECT_EQ(get("kStereoToMatrixLevel/kToMatrix1Level"), 823);

    select(0);
    set("kMixType/kMixTypeFix", 22, 1);
    set("kSceneSurroundMode/kSurroundMode", 0, 2);
    QList<int> fixed;
    // Sends are named from 1 and buses counted from 0, so bus 22 is send 23. Collecting the hidden
    // dials catches missing and surplus ones alike.
    for (int send = 1; send <= 24; ++send) {
        if (!shown(QString("mixDial_%1").arg(send)))
            fixed << send;
    }
    EXPECT_EQ(fixed, QList<int>({1, 2, 3, 4, 5, 6, 23, 24}));
    EXPECT_FALSE(find("preButton_24").isEnabled());
}

TEST_F(SelectedChannelTest, APairedMixGetsTheBalanceOfItsSecondMember)
{
    select(kMix1 + 10);
    for (const int bus : {10, 11})
        set("kMixPair/kPair", bus, 1);
    EXPECT_TRUE(shown("faderBalance") && shown("faderStereoPan") && lit("pair_button"));
    turnWheel(find("faderBalance"), 4);
    EXPECT_EQ(get("kMixBalance/kBalance", 11), 4);
}

TEST_F(SelectedChannelTest, GroupButtonsEditOneBitAndCanBeUndone)
{
    set("kMixGroup/kMuteAssign", 1, 0b1);
    select(kMix1 + 1);
    click("mute_3");
    click("dca_8");
    // Button 3 is bit 2, so 0b001 becomes 0b101 and the bit set beforehand survives. Button 8 is
    // bit 7, 0x80.
    EXPECT_EQ(get("kMixGroup/kMuteAssign", 1), 0b101);
    EXPECT_EQ(get("kMixDCA/kDCAAssign", 1), 0x80);

    memory().MAPI_performUndoRedo(false);
    settle();
    EXPECT_FALSE(lit("dca_8"));
    select(0);
    EXPECT_FALSE(lit("mute_1") || lit("mute_3"));
}

} // namespace
