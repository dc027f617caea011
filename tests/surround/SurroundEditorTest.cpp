/*
 * Tests the surround editor in the running program, from both sides: gestures on its controls must
 * reach the console memory, and values written to the memory must show in the window. The fixture
 * opens the editor before each test and finds its controls by object name. Most tests first set
 * the mode and the selected input, then wait with showsPair() until both halves have followed,
 * because only then do the controls address the channels that the test reads. Answers to dialogs
 * are queued in m_user before the action that opens them.
 */
#include "memapi/MemoryAccess.h"
#include "memapi/ValueTable.h"
#include "tests/strips/StripTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"
#include "widgets/controls/CSelectButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CSurround.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Holds a channel counted from 0, so 5 selects CH 6, and the window then shows CH 5 and CH 6.
constexpr char kSelectedInput[] = "kBackupKeySelect/kKeySelectIn";
// 0 leaves the surround controls disabled, and 2 is what the popup calls "5-1". Modes 1 to 3 each
// have their own bus assignment, see setAssignment().
constexpr char kMode[] = "kSceneSurroundMode/kSurroundMode";
// Top row, then bottom row, each from left to right. Tests index this array by position, so its
// order has to match their tables: 4 is the bottom centre, and a name starting with 'b' is at the
// rear.
constexpr char kPositions[][3] = {"tl", "tc", "tr", "bl", "bc", "br"};
/// Where the marker's middle is on the pad at an input's default position, front centre.
constexpr QPoint kFrontCentre(70, 6);

class SurroundEditorTest : public StripTest {
protected:
    SurroundEditorTest()
    {
        m_editor = choose("Windows/Surround Editor");
        settle();
    }

    template <typename Widget = QWidget>
    Widget& find(const QString& name)
    {
        return part<Widget>(*m_editor, name);
    }

    QString text(const QString& name) { return find(name).property("text").toString(); }
    // The cast is to a reference, so a control that is no TMemProxy throws and fails the test
    // instead of yielding a wrong channel.
    int channelOf(const QString& name) { return dynamic_cast<TMemProxy&>(find(name)).channel; }
    // The address starts with the channel in two digits, counted from 0: "04kInputToMix/kMix5On"
    // is the MIX 5 switch of CH 5.
    QString addressOf(const QString& name) { return find<COnOffButton>(name).namedAddress(); }

    // Waits until a button no longer reports an earlier click before clicking it again, and
    // settles afterwards so that the memory can be read at once. A null point means the middle of
    // the widget, so (0, 0) itself cannot be clicked through this helper.
    void click(QWidget& widget, QPoint point = {})
    {
        const auto* button = qobject_cast<COnOffButton*>(&widget);
        EXPECT_TRUE(!button || waitUntil([&] { return !button->isClicked(); }));
        QTest::mouseClick(&widget, Qt::LeftButton, {}, point.isNull() ? widget.rect().center() : point);
        settle();
    }
    void click(const QString& name) { click(find(name)); }

    // Opens the popup with a press, waits for its list, and clicks the cell with that label. Any
    // question that the choice raises needs its answer queued beforehand. The ASSERTs leave only
    // this function, so the calling test goes on after a failure here.
    void pickMode(const QString& label)
    {
        auto& popup = find<CPopup>("surround_mode_popup");
        QTest::mousePress(&popup, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return popup.PopupItem(); }));
        const QList<CPopupLabel*> cells = popup.PopupItem()->cells();
        const auto cell = std::ranges::find(cells, label, &CPopupLabel::text);
        ASSERT_NE(cell, cells.end());
        click(**cell);
    }

    // Each half names its channel twice, in a label and in an id. Polling for all four texts keeps
    // a test from passing while only one half has followed.
    bool showsPair(const QString& left, const QString& right)
    {
        return waitUntil([&] {
            return text("left_ch_label") == left && text("left_ch_id") == left && text("right_ch_label") == right &&
                   text("right_ch_id") == right;
        });
    }

    // Gives each of the eight buses the speaker at its index. The mode must be 1 to 3, since mode
    // - 1 picks the table; mode 0 has none.
    void setAssignment(int mode, std::array<int, 8> speakers)
    {
        constexpr const char* kAssignments[] = {"kSetupSurrBusAssign/kSurr31BusAssign",
                                                "kSetupSurrBusAssign/kSurr51BusAssign",
                                                "kSetupSurrBusAssign/kSurr61BusAssign"};
        for (int bus = 0; bus < 8; ++bus)
            set(kAssignments[mode - 1], bus, speakers[size_t(bus)]);
        settle();
    }

    QWidget* m_editor = nullptr;
    // As a member it exists before the constructor body opens the editor, and it is destroyed
    // before the base fixture ends the program.
    DialogAnswers m_user;
};

TEST_F(SurroundEditorTest, ItShowsThePairOfTheSelectedInputAndStepsTheSelection)
{
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(m_editor->windowTitle(), "Surround Editor");
    EXPECT_EQ(m_editor->size(), QSize(708, 423));
    EXPECT_EQ(menuItem("Windows/Surround Editor")->shortcut(), QKeySequence("Ctrl+6"));
    QWidget& sixth = strip("CH 1-24", 6);
    const QString fifthName = textOf(strip("CH 1-24", 5), "nameEdName");
    QTest::mouseClick(&part<CSelectButton>(sixth, "onoffSelect"), Qt::LeftButton);
    settle();
    // The strips came from another window, so the editor is chosen again to make it the active
    // one.
    m_editor = choose("Windows/Surround Editor");
    EXPECT_EQ(get(kSelectedInput), 5);
    // Selecting the even-numbered CH 6 must not start a pair there: channel 5 belongs to the pair
    // 4 and 5.
    EXPECT_TRUE(showsPair("CH 5", "CH 6"));
    EXPECT_EQ(text("left_ch_name_edit"), fifthName);
    EXPECT_EQ(text("right_ch_name_edit"), textOf(sixth, "nameEdName"));
    EXPECT_EQ(channelOf("surround_left"), 4);
    EXPECT_EQ(channelOf("surround_right"), 5);
    // The two halves are not symmetric here: the link display follows the left channel, while the
    // link button and the eight pattern buttons are bound to the right one.
    EXPECT_EQ(channelOf("patt_link_display"), 4);
    EXPECT_EQ(channelOf("link_button"), 5);
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(channelOf(QString("patt_link_button_%1").arg(number)), 5) << number;

    set(kSelectedInput, 0, 62);
    settle();
    click("next_channel_button");
    EXPECT_EQ(get(kSelectedInput), 63);
    // 63 is the last channel, so a second step has to stay there rather than wrap round or run
    // past the end.
    click("next_channel_button");
    EXPECT_EQ(get(kSelectedInput), 63);
    EXPECT_TRUE(showsPair("FX4L", "FX4R"));
    savePicture(*m_editor, "surround-stereo");
}

TEST_F(SurroundEditorTest, ASelectionDuringADragIsCarriedOutAfterTheRelease)
{
    set(kMode, 0, 2);
    set(kSelectedInput, 0, 4);
    ASSERT_TRUE(showsPair("CH 5", "CH 6"));
    auto& pad = find<CSurround>("surround_left");
    // Press, move and release are sent separately so that the selection can change while the
    // button is still down.
    QTest::mousePress(&pad, Qt::LeftButton, {}, kFrontCentre);
    moveMouse(pad, {40, 30});
    set(kSelectedInput, 0, 10);
    settle();
    // The memory already holds the new selection, yet the window must keep the old pair until the
    // release; otherwise the rest of the drag would write to another channel.
    EXPECT_EQ(text("left_ch_label"), "CH 5");
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, {40, 30});
    EXPECT_TRUE(showsPair("CH11", "CH12"));
    // Channel 4 is CH 5, where the drag began, and channel 10 is CH11, which was selected
    // meanwhile and must keep its 0.
    EXPECT_NE(get("kInputSurround/kSurroundLeftRight", 4), 0) << "the drag moved the first pair's channel";
    EXPECT_EQ(get("kInputSurround/kSurroundLeftRight", 10), 0);
}

TEST_F(SurroundEditorTest, TheModeChangesOnlyAfterTheQuestionAndTheLayoutFollows)
{
    // Queued first, because the question opens while pickMode() is still running.
    m_user.click(QMessageBox::No);
    pickMode("5-1");
    EXPECT_EQ(m_user.texts.value(0), "Change Surround Mode?");
    EXPECT_EQ(m_user.captions.value(0), "Confirmation");
    // The answer No must leave the memory and the layout as they were, which the checks down to
    // the speaker states confirm.
    EXPECT_EQ(get(kMode), 0);
    for (const char* name : {"surround_left", "surround_right", "left_dial_div", "right_dial_div_lfe",
                             "patt_link_button_1", "left_topleft_macro", "left_bus_tl", "right_lfe_button"})
        EXPECT_FALSE(find(name).isEnabled()) << name;
    EXPECT_TRUE(find("link_button").isHidden());
    for (const char* position : kPositions) {
        const bool rear = position[0] == 'b';
        // With the mode still 0, the rear places show 3, the state that also marks the empty
        // bottom centre in 5-1 below, and the front places show 2.
        EXPECT_EQ(find<StateDisplayWidget>(QString("left_speaker_") + position).value(), rear ? 3 : 2) << position;
    }

    m_user.click(QMessageBox::Yes);
    pickMode("5-1");
    EXPECT_EQ(get(kMode), 2);
    for (const char* name : {"surround_left", "surround_right", "left_dial_div", "left_dial_div_lfe",
                             "right_lfe_button", "link_button", "left_bottomcenter_macro"})
        EXPECT_TRUE(find(name).isEnabled()) << name;
    EXPECT_FALSE(find("left_dial_div_rear").isEnabled());
    // L, C, R at the front; Ls, an empty place and Rs at the rear.
    const int present[] = {0, 0, 0, 1, 3, 1};
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(find<StateDisplayWidget>(QString("right_speaker_") + kPositions[position]).value(), present[position])
            << kPositions[position];
        // Only position 4, the bottom centre, has no speaker in 5-1 and so no send.
        EXPECT_EQ(find(QString("right_bus_") + kPositions[position]).isEnabled(), position != 4);
    }
    savePicture(*m_editor, "surround-5-1");

    // The MIX window names each bus after the speaker whose send switch is bound to it.
    const QStringList letters{"L", "C", "R", "Ls", "", "Rs"};
    QWidget& mixes = strips("MIX");
    for (int position = 0; position < 6; ++position) {
        if (letters[position].isEmpty())
            continue;
        QString address = addressOf(QString("left_bus_") + kPositions[position]);
        // The text after "kMix" is the bus number and "On": "04kInputToMix/kMix5On" gives "5On"
        // and then 5. A switch without such an address gives 0, which the next line rejects.
        const int mix = address.section("kMix", 1).remove("On").toInt();
        ASSERT_GE(mix, 1) << qPrintable(address);
        QWidget& label = part(part(mixes, QString("ChannelStrip%1").arg(mix)), "VariFix");
        // The strip belongs to another window and takes its new name in its own time, so the text
        // is polled.
        EXPECT_TRUE(waitUntil([&] { return label.property("text").toString() == letters[position]; }))
            << kPositions[position] << " MIX" << mix << " " << qPrintable(label.property("text").toString());
    }
}

TEST_F(SurroundEditorTest, EachModeEnablesItsControlsAndTheSendsOfItsPositions)
{
    // The lowest mode from which each control is enabled; %1 stands for the half.
    const std::pair<const char*, int> kControls[] = {
        {"surround_%1", 1},      {"%1_dial_div", 1},           {"%1_div_display", 1},  {"%1_dial_div_rear", 3},
        {"%1_divr_display", 3},  {"%1_link_button", 3},        {"%1_dial_div_lfe", 2}, {"%1_lfe_display", 2},
        {"%1_topleft_macro", 1}, {"%1_bottomcenter_macro", 1}, {"link_button", 1},     {"patt_link_button_8", 1},
    };
    // By mode, whether each position, tl to br, and then the LFE have a send.
    constexpr const char* kSends[] = {"0000000", "1110100", "1111011", "1111111"};
    // Every speaker gets a bus in every mode first, so that a disabled send can only come from the
    // mode and not from a missing assignment.
    for (int mode = 1; mode <= 3; ++mode)
        setAssignment(mode, {0, 1, 2, 3, 4, 5, 6, 7});
    set(kSelectedInput, 0, 2);
    ASSERT_TRUE(showsPair("CH 3", "CH 4"));

    for (int mode = 0; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        set(kMode, 0, mode);
        for (const QString side : {"left", "right"}) {
            // A control with lowest mode 2, such as left_dial_div_lfe, must be disabled in modes 0
            // and 1 and enabled in 2 and 3. Names without %1 stay unchanged and are simply checked
            // for both sides.
            for (const auto& [pattern, lowest] : kControls) {
                const QString name = QString(pattern).replace("%1", side);
                EXPECT_EQ(find(name).isEnabled(), mode >= lowest) << qPrintable(name);
            }
            // Position 6 stands for the LFE, which has a button of its own name. In mode 2 the
            // string "1111011" has its 0 at index 4, so only the bottom centre lacks a send.
            for (int position = 0; position < 7; ++position) {
                const QString name = side + (position < 6 ? QString("_bus_") + kPositions[position] : "_lfe_button");
                EXPECT_EQ(find(name).isEnabled(), kSends[mode][position] == '1') << qPrintable(name);
            }
        }
        EXPECT_EQ(find("link_button").isVisible(), mode >= 1);
        EXPECT_EQ(find("patt_link_display").isVisible(), mode >= 1);
    }
}

TEST_F(SurroundEditorTest, SendSwitchesFollowTheBusAssignmentAndTheBusGroup)
{
    set(kMode, 0, 2);
    set(kSelectedInput, 0, 5);
    ASSERT_TRUE(showsPair("CH 5", "CH 6"));
    // In 5-1 the centre is speaker 4.
    setAssignment(2, {0, 1, 2, 3, 4, 5, 6, 7});
    // Speaker 4 is on bus 4 counted from 0, which is MIX 5, and the right half writes channel 5.
    // The expected value is 1 - before, so the test does not depend on how the switch stood.
    const int before = get("kInputToMix/kMix5On", 5);
    click("right_bus_tc");
    EXPECT_EQ(get("kInputToMix/kMix5On", 5), 1 - before);
    EXPECT_EQ(addressOf("left_bus_tc"), "04kInputToMix/kMix5On");

    set("kSetupSurrBusGroup/kSurrBusGroup", 0, 1);
    settle();
    // The second group moves the sends up by eight buses: the centre goes from MIX 5 to MIX 13.
    const int group = get("kInputToMix/kMix13On", 5);
    click("right_bus_tc");
    EXPECT_EQ(get("kInputToMix/kMix13On", 5), 1 - group);

    // Bus 4 now carries speaker 7, so no bus is left for the centre and its switch must be
    // disabled, while the others keep theirs.
    setAssignment(2, {0, 1, 2, 3, 7, 5, 6, 7});
    EXPECT_FALSE(find("right_bus_tc").isEnabled());
    EXPECT_TRUE(find("right_bus_tl").isEnabled());
    EXPECT_TRUE(find("right_lfe_button").isEnabled());
    // The centre has its bus back, and this time bus 5 gives up speaker 5, the LFE.
    setAssignment(2, {0, 1, 2, 3, 4, 7, 6, 7});
    EXPECT_FALSE(find("right_lfe_button").isEnabled());
}

TEST_F(SurroundEditorTest, ASwitchLeftWithoutABusLetsGoOfItsSendAsAFreshWindowHasNone)
{
    set(kMode, 0, 2);
    set(kSelectedInput, 0, 6);
    ASSERT_TRUE(showsPair("CH 7", "CH 8"));
    setAssignment(2, {0, 1, 2, 3, 4, 5, 6, 7});
    // Without a binding to begin with, the checks below would pass without proving that anything
    // was let go.
    ASSERT_TRUE(dynamic_cast<TMemProxy&>(find("left_bus_tl")).isBound());

    set(kMode, 0, 0);
    settle();
    set(kSelectedInput, 0, 8);
    // The pair moves on after the mode has gone back to 0, so a switch that still held its old
    // send would have a channel to follow.
    ASSERT_TRUE(showsPair("CH 9", "CH10"));
    for (const QString side : {"left", "right"}) {
        for (const QString& name : {side + "_lfe_button", side + "_bus_tl", side + "_bus_br"}) {
            SCOPED_TRACE(qPrintable(name));
            EXPECT_FALSE(find(name).isEnabled());
            // Being disabled is not enough: a switch that stays bound would still be tied to a
            // send of some channel.
            EXPECT_FALSE(dynamic_cast<TMemProxy&>(find(name)).isBound());
        }
    }
}

TEST_F(SurroundEditorTest, ARestoredWindowShowsAndWritesTheNewPair)
{
    set(kMode, 0, 3);
    set(kSelectedInput, 0, 0);
    ASSERT_TRUE(showsPair("CH 1", "CH 2"));
    auto* frame = qobject_cast<QMdiSubWindow*>(m_editor->parentWidget());
    ASSERT_TRUE(frame);
    frame->showMinimized();
    // The selection has to change while the editor is hidden, so the test waits for that before
    // writing it.
    ASSERT_TRUE(waitUntil([&] { return !m_editor->isVisible(); }));
    set(kSelectedInput, 0, 9);
    settle();
    frame->showNormal();
    ASSERT_TRUE(showsPair("CH 9", "CH10"));
    for (const char* position : kPositions) {
        // Selecting channel 9 shows the pair 8 and 9, so the left addresses begin with "08" and
        // the right ones with "09".
        EXPECT_TRUE(addressOf(QString("left_bus_") + position).startsWith("08")) << position;
        EXPECT_TRUE(addressOf(QString("right_bus_") + position).startsWith("09")) << position;
    }
    EXPECT_TRUE(addressOf("left_lfe_button").startsWith("08"));
    EXPECT_TRUE(addressOf("right_lfe_button").startsWith("09"));
    const int before = get("kInputToMix/kMix1On", 9);
    // Channel 1 was the right half before the window was minimized; a switch with a stale address
    // would change it instead of channel 9.
    const int other = get("kInputToMix/kMix1On", 1);
    click("right_bus_tl");
    EXPECT_EQ(get("kInputToMix/kMix1On", 9), 1 - before);
    EXPECT_EQ(get("kInputToMix/kMix1On", 1), other);
}

TEST_F(SurroundEditorTest, PadPresetAndDivergenceComeBackWithTheShowAndThePresetUndoes)
{
    set(kMode, 0, 3);
    set(kSelectedInput, 0, 2);
    ASSERT_TRUE(showsPair("CH 3", "CH 4"));
    // The drag starts on the marker and ends to the right of it, so the left-right value must
    // become positive. The exact number is kept in rightX and compared after loading.
    drag(find("surround_right"), {kFrontCentre, {100, 60}});
    settle();
    const int rightX = get("kInputSurround/kSurroundLeftRight", 3);
    EXPECT_GT(rightX, 0);
    click("left_bottomright_macro");
    // The preset goes to the corner: 63 is fully right and -63 fully to the rear, which the
    // display writes as "R63 R63" without a sign.
    EXPECT_EQ(get("kInputSurround/kSurroundLeftRight", 2), 63);
    EXPECT_EQ(get("kInputSurround/kSurroundRearFront", 2), -63);
    EXPECT_EQ(text("left_surr_display"), "R63 R63");
    // A double click puts a line edit into the display, and the "\r" at the end is the Return key
    // that commits the number.
    QTest::mouseDClick(&find("left_div_display"), Qt::LeftButton);
    auto* box = find("left_div_display").findChild<QLineEdit*>();
    ASSERT_TRUE(box);
    QTest::keyClicks(box, "30\r");
    settle();
    EXPECT_EQ(get("kInputSurround/kSurroundDiv", 2), 30);

    // This second preset gives the undo a step to take back; the value must return to the 63 of
    // the first preset and not to the input's default.
    click("left_topleft_macro");
    choose("Edit/Undo");
    settle();
    EXPECT_EQ(get("kInputSurround/kSurroundLeftRight", 2), 63) << "the undo goes back to the last preset";

    const QString show = m_folder.filePath("surround.vx9t");
    m_user.chooseFile(show);
    choose("File/Save As...");
    set("kInputSurround/kSurroundLeftRight", 3, 0);
    set("kInputSurround/kSurroundLeftRight", 2, 0);
    set("kInputSurround/kSurroundDiv", 2, 0);
    // Opening asks a question first and for the file second, and the answers are given in that
    // order. The zeros written above make sure that the values checked below come from the file.
    m_user.click(QMessageBox::No).chooseFile(show);
    choose("File/Open...");
    settle();
    EXPECT_EQ(get("kInputSurround/kSurroundLeftRight", 3), rightX);
    EXPECT_EQ(get("kInputSurround/kSurroundLeftRight", 2), 63);
    EXPECT_EQ(get("kInputSurround/kSurroundDiv", 2), 30);

    m_editor = choose("Windows/Surround Editor");
    set(kSelectedInput, 0, 0);
    set("kSetupPairMode/kPairMode", 0, 1);
    // In this pair mode channel 0 is paired with channel 24 instead of its neighbour, so CH 1
    // stands beside CH25.
    EXPECT_TRUE(showsPair("CH 1", "CH25"));
}

TEST_F(SurroundEditorTest, PairOpensTheDialogForInputsOnly)
{
    set(kSelectedInput, 0, 46);
    ASSERT_TRUE(showsPair("CH47", "CH48"));
    QStringList texts;
    // Runs while click() below is still waiting, and has to close the dialog itself. It captures
    // `texts` by reference, so that list is declared first and outlives the call.
    m_user.then([&](QDialog& dialog) {
        for (const char* name : {"left2right_button", "right2left_button"})
            texts << dialog.findChild<QPushButton*>(name)->text();
        dialog.reject();
    });
    auto& pair = find<COnOffButton>("pair_button");
    const bool wasOn = pair.isOn();
    click(pair);
    EXPECT_EQ(texts, QStringList({"CH47 -> CH48", "CH48 -> CH47"}));
    // Rejecting the dialog must leave the pairing as it was.
    EXPECT_EQ(pair.isOn(), wasOn);

    // A stereo input shows its own flag, and the click opens nothing and leaves it.
    set(kSelectedInput, 0, 48);
    // Stereo inputs are not named "CH" and a number, so the expected labels come from the value
    // table for channels 48 and 49.
    ASSERT_TRUE(showsPair(valueText(memory(), Table::ChannelLabel, 48), valueText(memory(), Table::ChannelLabel, 49)));
    const bool stereoPaired = pair.isOn();
    // No answer is queued here, so a dialog that opened would fail the test through m_user.
    click(pair);
    EXPECT_EQ(pair.isOn(), stereoPaired);
}

} // namespace
