/*
 * Works the controls of the strip windows as a user would, with clicks, drags, typing and popups,
 * and checks the memory, the other windows and the pictures drawn. The fixture's click and typing
 * helpers end in settle, so a test can check straight after them. Several tests cross two windows:
 * an edit in a strip must appear in the Selected Channel window or at a matrix, and the reverse.
 * Others write parameters or patches directly and read lamps and backgrounds back as pixels.
 */
#include "addons/common/strips/TStripRow.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/ValueTable.h"
#include "tests/strips/StripTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"
#include "widgets/graphs/CThresholdMeter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

class StripControls : public StripTest {
protected:
    // A null point makes QTest click the middle of the widget.
    void click(QWidget& widget, QPoint point = {})
    {
        // A button takes no press while it still shows the last one.
        const auto* button = qobject_cast<COnOffButton*>(&widget);
        EXPECT_TRUE(!button || waitUntil([&] { return !button->isClicked(); }));
        QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
        settle();
    }

    void type(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        // Selecting the old text first makes the new text replace it.
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
        settle();
    }

    void typeNumber(QWidget& field, const QString& number)
    {
        QTest::mouseDClick(&field, Qt::LeftButton);
        type(*field.findChild<QLineEdit*>(), number);
    }

    void pick(CPopup& popup, const QString& entry)
    {
        QTest::mousePress(&popup, Qt::LeftButton);
        // PopupItem is null until the list has opened. The ASSERT leaves pick alone, so a failure
        // here does not stop the calling test.
        ASSERT_TRUE(waitUntil([&] { return popup.PopupItem(); }));
        const QList<CPopupLabel*> cells = popup.PopupItem()->cells();
        const auto cell = std::ranges::find(cells, entry, &CPopupLabel::text);
        ASSERT_NE(cell, cells.end());
        click(**cell);
    }

    // The number counts from 1 in the order of the child widgets, so send 6 is at index 5; it must
    // not exceed the number of sends.
    static const CAuxChild& send(QWidget& block, int number)
    {
        return *block.findChildren<CAuxChild*>().at(number - 1);
    }

    /// The lamps of a group column are lit up to their left edge.
    static QColor lampColour(QWidget& strip, int y)
    {
        // The caller passes the lamp's top row as y, and the pixel is taken four rows further
        // down.
        return part(strip, "cStateDisplayMulti1").grab().toImage().pixelColor(0, y + 4);
    }
};

} // namespace

TEST_F(StripControls, AFirstStartShowsTheInputsWhichFollowTheSelectedChannelWindowAndLeadIt)
{
    ASSERT_EQ(editors().size(), 1);
    QWidget& first = part(*editors().first(), "ChannelStrip1");
    const std::pair<const char*, const char*> values[] = {{"patchinput_popup", "AD 1"},
                                                          {"lblHaGain", "0dB"},
                                                          {"lblPan", "C"},
                                                          {"labelSliderValue", "-∞dB"},
                                                          {"nameEdName", "ch 1"}};
    for (const auto& [name, text] : values)
        EXPECT_EQ(textOf(first, name), text);
    QWidget& view = *choose("Windows/Selected Channel/Main View");

    auto& fader = part<CFader>(first, "fadFader");
    drag(fader, {fader.sliderRect().center(), QPoint(5, 0)});
    settle();
    EXPECT_EQ(textOf(view, "faderFaderDisplay"), "+10.00dB");
    typeNumber(part(first, "labelSliderValue"), "-10");
    EXPECT_EQ(textOf(view, "faderFaderDisplay"), "-10.00dB");
    type(part<QLineEdit>(first, "nameEdName"), "Kick");
    EXPECT_EQ(textOf(view, "customname_display"), "Kick");

    typeNumber(part(view, "faderFaderDisplay"), "-20");
    type(part<QLineEdit>(view, "customname_display"), "Bass");
    EXPECT_EQ(textOf(first, "labelSliderValue"), "-20.00dB");
    EXPECT_EQ(textOf(first, "nameEdName"), "Bass");
}

TEST_F(StripControls, KeysSwitchTheParameterOfTheirOwnSide)
{
    // Strip 2 is used throughout and channels count from 0. A stereo strip spans two of them: ST
    // IN 2 has 50 on the left and 51 on the right, so a key of the wrong side would change the
    // wrong channel.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"CH 1-24", "OnOffDirect_Out", "kInputDirectOut/kDirectOutOn", 1},
        {"CH 1-24", "onofOn", "kInputOn/kChannelOn", 1},
        {"ST IN", "onofDirectRL", "kInputDirectOut/kDirectOutOn", 50},
        {"ST IN", "onofGateR", "kInputGate/kGateOn", 51},
        {"FX RTN", "cOnOffButton127", "kInputPhase/kPhase", 59},
        {"MIX", "toStButton", "kMixToStereo/kMixToStereoOn", 1},
        {"MATRIX", "cueButton", "kSetupCueMatrix/kCueOn", 1},
        {"STEREO", "onofDelayR", "kStereoDelay/kDelayOn", 3},
        {"DCA", "onofMute", "kDCAMute/kDCAMuteOn", 1},
    };
    for (const auto& [caption, key, parameter, channel] : cases) {
        const int before = get(parameter, channel);
        click(part(strip(caption, 2), key));
        EXPECT_EQ(get(parameter, channel), 1 - before) << key;
    }
}

TEST_F(StripControls, TypedGainFrequencyAndDelayArriveInTheirUnits)
{
    QWidget& input = strip("CH 1-24", 3);
    typeNumber(part(input, "lblHaGain"), "24");
    typeNumber(part(input, "txstSlideDelay_2"), "100");
    typeNumber(part(input, "txstSlideDelay"), "12.5");
    // A gain is kept as typed, 100 Hz becomes step 32, and 12.5 becomes 1250, in hundredths of the
    // typed unit. Strip 3 is channel 2, but its head amp is Gain3 of unit 9.
    EXPECT_EQ(get("kKW612/kKW612Gain3", 9), 24);
    EXPECT_EQ(get("kInputHPF/kEQHPFFreq", 2), 32);
    EXPECT_EQ(get("kInputDelay/kDelayTime", 2), 1250);
}

TEST_F(StripControls, ADraggedSendBorrowsThePanLabelAndAClickBesideItSwitchesIt)
{
    QWidget& input = strip("CH 1-24", 4);
    QWidget& block = part(input, "CompositeAux");
    const QRect bar = send(block, 6).rect();
    // The drag goes a full bar's width from the centre, so it ends past the right edge and the
    // level stops at its maximum, 1023.
    drag(block, {bar.center(), bar.center() + QPoint(bar.width(), 0)});
    EXPECT_EQ(textOf(input, "lblPan"), "+10.00dB");
    EXPECT_EQ(get("kInputToMix/kMix6Level", 3), 1023);
    // The label returns to the pan on its own after a while, so this has to wait.
    EXPECT_TRUE(waitUntil([&] { return textOf(input, "lblPan") == "C"; }));

    // Four pixels left of the bar lies outside it, where a click switches the send instead of
    // setting its level.
    click(block, {bar.left() - 4, bar.center().y()});
    EXPECT_EQ(get("kInputToMix/kMix6On", 3), 0);
}

TEST_F(StripControls, ASendToAMatrixShowsAtBothEnds)
{
    QWidget& matrix = strip("MATRIX", 5);
    // Caption and strip of the source, its block, the matrix block and the bar there. The right
    // side of STEREO 2 is the fourth stereo source, after 1 left, 1 right and 2 left.
    const std::tuple<const char*, int, const char*, const char*, int> cases[] = {
        {"MIX", 3, "CompositeAux", "CompositeAux", 3}, {"STEREO", 2, "CompositeAuxR", "Stereo", 4}};
    for (const auto& [caption, number, sourceBlock, matrixBlock, bar] : cases) {
        QWidget& block = part(strip(caption, number), sourceBlock);
        click(block, send(block, 5).rect().center());
        // Without this check two untouched sends at 0 would count as equal.
        EXPECT_GT(send(block, 5).value(), 0);
        EXPECT_EQ(send(part(matrix, matrixBlock), bar).value(), send(block, 5).value());
    }
}

TEST_F(StripControls, RepatchingOneSideAsksAboutThatChannelAndDisablesOnlyItsHeadAmp)
{
    memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, true);
    QWidget& input = strip("ST IN", 2);
    auto& source = part<CPopup>(input, "popSourceR");
    const int port = get("kPatchInInput/kPatchIn", 51);

    DialogAnswers answers;
    // Answers are used in order: the first pick is refused and must leave the port alone, the
    // second goes through.
    answers.click(QMessageBox::No).click(QMessageBox::Yes);
    pick(source, "FX1L");
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 51), port);
    EXPECT_EQ(answers.texts, QStringList{"Change Patch?\n[ST2R] : AD2R -> FX1L"});
    pick(source, "FX1L");
    EXPECT_EQ(source.text(), "FX1L");
    for (const char* name : {"dialHaGainR", "labHaGainR", "onof48vR"})
        EXPECT_FALSE(part(input, name).isEnabled()) << name;
    for (const char* name : {"dialHAGainL", "labHaGainL", "onof48vL"})
        EXPECT_TRUE(part(input, name).isEnabled()) << name;

    // A box without a value says so, rather than look empty.
    const QImage box = part(input, "labHaGainR").grab().toImage();
    bool plain = true;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x)
            plain &= box.pixel(x, y) == box.pixel(0, 0);
    }
    EXPECT_FALSE(plain);
}

TEST_F(StripControls, NoSourcePopupOffersAGraphicEqualiser)
{
    auto& rebuilt = part<CPopup>(strip("CH 1-24", 1), "patchinput_popup");
    // Rebuilds one list at run time, so that it is checked alongside the lists the other two
    // strips were built with.
    rebuilt.forceDynamicListRecreation(0);
    QStringList ports;
    memory().MAPI_stringList(Table::InputPorts, &ports);
    // The popups leave out twelve ports from index 137; the rest must match in order too.
    ports.remove(137, 12);
    // Pointers, because widgets cannot be copied into the list.
    for (const CPopup* popup :
         {&rebuilt, &part<CPopup>(strip("ST IN", 1), "popSourceR"), &part<CPopup>(strip("FX RTN", 4), "popSourceL")})
        EXPECT_EQ(popup->labels(), ports.join(';'));
}

TEST_F(StripControls, GroupsAssignedInTheSelectedChannelWindowLightTheirLamps)
{
    // Caption, the selected channel and the top rows of two lamps. The selection numbers run
    // across the kinds of channel: MIX 1 is 64 and STEREO 1 is 96.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"CH 1-24", 0, 63, 89}, {"MIX", 64, 9, 35}, {"STEREO", 96, 9, 36}};
    for (const auto& [caption, channel, eighthDcaY, secondMuteY] : cases) {
        QWidget& first = strip(caption, 1);
        set("kBackupKeySelect/kKeySelectSelCh", 0, channel);
        QWidget& view = *choose("Windows/Selected Channel/Main View");
        EXPECT_EQ(lampColour(first, eighthDcaY), Theme::kWell) << caption;
        click(part(view, "dca_8"));
        click(part(view, "mute_2"));
        EXPECT_EQ(lampColour(first, eighthDcaY), Theme::kAmber) << caption;
        EXPECT_EQ(lampColour(first, secondMuteY), Theme::kRed) << caption;
    }
}

TEST_F(StripControls, TheDcaLampsShowNominalAndTheSafeThatReportedLast)
{
    QWidget& dca = strip("DCA", 3);
    const auto isLit = [&](const char* lamp) {
        return part(dca, lamp).grab().toImage().pixelColor(1, 4) != Theme::kWell;
    };
    EXPECT_TRUE(isLit("NominalDisplay"));
    typeNumber(part(dca, "lblFader"), "-5");
    EXPECT_FALSE(isLit("NominalDisplay"));

    set("kSceneRecallSafeDCA/kRecallSafeOn", 2, 1);
    set("kSetupRecallSafeDCA/kRecallSafeOn", 2, 1);
    set("kSceneRecallSafeDCA/kRecallSafeOn", 2, 0);
    // Both safes drive one lamp and the last report wins, so it is dark although the setup safe is
    // still 1.
    EXPECT_FALSE(isLit("RecallSafePixmap"));
    set("kSetupRecallSafeDCA/kRecallSafeOn", 2, 0);
    set("kSetupRecallSafeDCA/kRecallSafeOn", 2, 1);
    // The setup safe was already 1, so it passed through 0 to make its new 1 a change.
    EXPECT_TRUE(isLit("RecallSafePixmap"));
}

namespace {

/// The row has no meta-object of its own, and its class lives inside the add-ons, whose type information the
/// sanitizers' check of a downcast cannot reach.
/// In one format, since the row keeps its picture in the format that is quickest to draw.
[[gnu::no_sanitize("vptr")]] QImage backgroundOf(const QWidget& row)
{
    return static_cast<const TStripRow&>(row).background().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(StripControls, TheHeadAmpRowIsGreyedOnEachSideWhosePatchHasNoHeadAmp)
{
    struct Strip {
        const char* caption;
        // Left before right, since the position is the bit tested in sides. One channel needs two
        // backgrounds, two channels need four.
        std::vector<int> channels;
        /// By the sides that have a head amp, the left one counting 1 and the right one 2.
        std::vector<const char*> backgrounds;
    };
    const Strip strips[] = {
        {"CH 1-24", {1}, {"vx9t_layr_bak_ch_hagain_disabled.png", "vx9t_layr_bak_ch_hagain.png"}},
        {"ST IN",
         {50, 51},
         {"vx9t_stin_layr_bak_stin_hagain_disabled.png", "vx9t_stin_layr_bak_fxrtn_hagain_l.png",
          "vx9t_stin_layr_bak_fxrtn_hagain_r.png", "vx9t_stin_layr_bak_stin_hagain.png"}},
        {"FX RTN",
         {58, 59},
         {"vx9t_fxrtn_layr_bak_fxrtn_hagain_disabled.png", "vx9t_fxrtn_layr_bak_fxrtn_hagain_L.png",
          "vx9t_fxrtn_layr_bak_fxrtn_hagain_R.png", "vx9t_fxrtn_layr_bak_fxrtn_hagain.png"}},
    };
    QStringList ports;
    memory().MAPI_stringList(Table::InputPorts, &ports);
    const int withHeadAmp = int(ports.indexOf("AD 5"));
    const int without = int(ports.indexOf("FX1L"));
    // indexOf gives -1 for a missing name and 0 means no patch, so both must be above 0.
    ASSERT_GT(withHeadAmp, 0);
    ASSERT_GT(without, 0);

    for (const Strip& cases : strips) {
        const QWidget& row = part(strip(cases.caption, 2), "HA_Gain");
        for (size_t sides = 0; sides < cases.backgrounds.size(); ++sides) {
            SCOPED_TRACE(std::string(cases.caption) + " " + std::to_string(sides));
            // Bit 0 of sides stands for the left channel and bit 1 for the right. With sides 2 the
            // left one gets FX1L and the right one AD 5, which calls for the third background.
            for (size_t side = 0; side < cases.channels.size(); ++side)
                set("kPatchInInput/kPatchIn", cases.channels[side], sides >> side & 1 ? withHeadAmp : without);
            const QImage expected =
                NS_Utilities::loadPixmap(cases.backgrounds[sides]).toImage().convertToFormat(QImage::Format_ARGB32);
            // The row may change its picture a little later, so the comparison is repeated until
            // it holds.
            EXPECT_TRUE(waitUntil([&] { return backgroundOf(row) == expected; }));
        }
    }
}

TEST_F(StripControls, AGateLampGoesDarkWhileTheDeskIsAwayAndLightsAgainWhenItIsBack)
{
    constexpr int kDark = 0;
    constexpr int kOpen = 2;
    const QString attachDesk = "Options/Attach Simulated Desk";
    set("kInputGate/kGateOn", 0, 1);
    const auto& lamp = part<CThresholdMeter>(strip("CH 1-24", 1), "gate_meter");
    waitUntilOnline();
    // The gate must be seen open first, or the dark lamp below would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return lamp.currentImage() == kOpen; }));

    // The menu item toggles: this choice detaches the desk and the next attaches it again.
    choose(attachDesk);
    EXPECT_TRUE(waitUntil([&] { return lamp.currentImage() == kDark; })) << "as when the editor goes offline";
    choose(attachDesk);
    waitUntilOnline();
    EXPECT_TRUE(waitUntil([&] { return lamp.currentImage() == kOpen; }));
}
