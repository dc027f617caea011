// What a change made in one add-on's window does to the windows of the others, in the whole program: patching and
// the GEQ windows, recalls and the effect editors, pairing, a transfer from the desk, and the safes and names that
// the strips show.

#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Input.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"
#include "widgets/controls/grid/CGrid.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kGeq3Input = 82; ///< the send grids' column of GEQ 3's input
constexpr int kGeq3Entry = 83; ///< the place of GEQ 3 in the selected channel's insert-out list
constexpr int kHall = 45;      ///< effect types
constexpr int kRoom = 46;
constexpr short kEffectElement = 114;
constexpr short kEffectTypeParameter = 10;
constexpr int kStripRecallSafeY = 161; ///< rows of a strip's lamp column
constexpr int kStripMuteSafeY = 170;
constexpr int kFirstMix = 64;

// Packs four characters into one int, the first in the highest byte, so "SNAR" becomes 0x534E4152.
// The array bound of 5 is four letters plus the terminator; a literal of another length does not
// compile.
constexpr int word(const char (&name)[5])
{
    return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3];
}

// Runs the tests against the started program through its windows, finding controls by object name.
// The helpers settle after each action, so the next step meets a program that has taken in the
// last one.
class WindowsTogether : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        // With these four preferences at 0, the tests queue no answers for patching, storing and
        // recalling. Only the pairing and transfer dialogs get one.
        services().CloseEditorWindow(nullptr);
        for (const int question : {PrefConfirmPatchChange, PrefConfirmPatchInUse, PrefConfirmStore, PrefConfirmRecall})
            memory().MAPI_prefs()->SetPreference(question, 0);
    }

    QWidget& openFrom(const QString& item)
    {
        QWidget* window = choose(item);
        // The helper returns a reference, so it cannot use ASSERT, which needs a void function.
        // The exception ends the test instead of passing on a null window.
        if (!window)
            throw std::runtime_error(item.toStdString() + " opens nothing");
        settle();
        return *window;
    }

    void press(QWidget& window, const char* name)
    {
        auto& button = find<COnOffButton>(window, name);
        // A button takes no press while it still shows the last one.
        ASSERT_TRUE(waitUntil([&] { return !button.isClicked(); })) << name;
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }

    /// Chooses the entry at `index` of the popup's list.
    void pick(QWidget& window, const char* popupName, int index)
    {
        // The popup must have let go of its last click and hold a selection before it is pressed.
        // The press alone opens the list, and the click then goes to a cell of that list, not to
        // the popup itself.
        auto& popup = find<CPopup>(window, popupName);
        ASSERT_TRUE(waitUntil([&] { return !popup.isClicked() && popup.currentSelection() >= 0; })) << popupName;
        QTest::mousePress(&popup, Qt::LeftButton);
        ASSERT_TRUE(popup.PopupItem());
        QTest::mouseClick(popup.PopupItem()->cells()[index], Qt::LeftButton);
        settle();
    }

    /// Selects the row of the list of a library window and runs the command of that button on it.
    void runOnRow(QWidget& library, int number, const char* command)
    {
        auto& list = find<CListWidge>(library, "cListInternal");
        library.activateWindow();
        list.setFocus();
        ASSERT_TRUE(waitUntil([&] { return list.hasFocus(); }));
        // The rows stay in a local so that the iterator found and the end it is compared with
        // belong to the same container.
        const auto rows = list.rows();
        const auto row = std::ranges::find_if(
            rows, [&](CListWidgeItem* each) { return !each->getDummyItem() && each->number() == number; });
        ASSERT_NE(row, rows.end());
        // The click lands at a position in the viewport, so the row has to be scrolled into view
        // before its rectangle is taken. The command button then works on the row just selected,
        // which is why it is pressed last.
        list.scrollToItem(*row);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.itemRect(*row).center());
        press(library, command);
    }

    // The request counts types from one, while the effect type parameter counts from zero: kHall
    // is requested as 46 and read back as 45.
    void load(int unit, int type)
    {
        memory().MAPI_extension(0)->MAPI_requestEffectType(type + 1, unit);
        settle();
    }
    /// The editor that its add-on has associated with the unit's type, as the rack opens it.
    QWidget* openEffectEditor(int unit, int type)
    {
        // The call fills in both the add-on and the entry. An entry still at 0 means that no
        // editor is associated with the type, and the result is null, which callers have to check.
        QUuid addOn;
        int entry = 0;
        memory().MAPI_getAssociatedEditor(kEffectElement, kEffectTypeParameter, short(unit), type, addOn, entry);
        return entry > 0 ? open(addOn, entry) : nullptr;
    }

    // Answers for the dialogs that an action opens. They are queued before the action, because the
    // dialog appears while the press is still being handled.
    DialogAnswers user;
};

// GEQ 3 is patched in turn from the input grid, the output grid, the selected channel and its own
// window. After each step the other places have to follow, including the one that loses the unit.
TEST_F(WindowsTogether, AnInsertPatchedInOneWindowShowsInTheOthersAndInTheGeqWindow)
{
    set("kNameInputChannel/kNameShort", 4, word("SNAR"));
    set("kNameMixModule/kNameShort", 3, word("MX04"));
    QWidget& inputs = openFrom("Windows/Patch/Input Insert Patch");
    QWidget& outputs = openFrom("Windows/Patch/Output Insert Patch");
    CGrid& inputSends = *inputs.findChildren<CGrid*>().at(0);
    CGrid& outputSends = *outputs.findChildren<CGrid*>().at(0);
    QWidget& geq = openFrom("Windows/GEQ Editor/GEQ3");
    auto& insert = find<CPopup>(geq, "insert");
    auto& name = find<CNameEditor>(geq, "insertName");

    // Row 4 of the grid is entry 5 of the GEQ's insert popup, because entry 0 stands for no patch.
    // In the same way channel 6 shows up as entry 7 further down.
    clickCell(inputSends, kGeq3Input, 4);
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == 5 && name.isVisible() && name.text() == "SNAR"; }));
    set("kNameInputChannel/kNameShort", 4, word("KICK"));
    EXPECT_TRUE(waitUntil([&] { return name.text() == "KICK"; }));

    // An output takes the unit from the input.
    clickCell(outputSends, kGeq3Input, 3);
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == 60 && name.text() == "MX04"; }));
    EXPECT_TRUE(waitUntil([&] { return !showsBall(inputSends, kGeq3Input, 4); }));

    // The selected channel's insert popup moves it back to an input.
    set("kBackupKeySelect/kKeySelectSelCh", 0, 6);
    QWidget& channel = openFrom("Windows/Selected Channel/Main View");
    pick(channel, "insertOutInPopup", kGeq3Entry);
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == 7; }));
    EXPECT_TRUE(waitUntil([&] { return showsBall(inputSends, kGeq3Input, 6); }));

    // The channel window was opened after the GEQ window, so the latter is brought to the front
    // again before its popup is used.
    geq.parentWidget()->activateWindow();
    pick(geq, "insert", 0);
    EXPECT_TRUE(waitUntil([&] { return !showsBall(inputSends, kGeq3Input, 6) && !name.isVisible(); }));
    EXPECT_EQ(find<CPopup>(channel, "insertOutInPopup").text(), "NONE");
}

// Effect library entry 1 and scene 3 are both stored while unit 1 runs the hall. The room is
// loaded afterwards, so either recall would bring the hall back unless something holds it off.
TEST_F(WindowsTogether, ASceneRecallSparesASafeUnitAndAnEffectRecallClosesTheEditorOfTheTypeItReplaces)
{
    load(0, kHall);
    set("kBackupKeySelect/kKeySelectEff", 0, 0);
    QWidget& rack = openFrom("Windows/Effect Editor/Effect Editor");
    press(rack, "library_button");
    // Kept for the second recall at the end, when other windows have been opened since and the
    // library is no longer the active editor.
    QWidget* library = activeEditor();
    ASSERT_TRUE(library && library->objectName() == "Library list window");
    runOnRow(*library, 1, "onoffStore");
    QWidget& scenes = openFrom("Windows/Scene/Scene Memory");
    runOnRow(scenes, 3, "onoffStore");

    load(0, kRoom);
    // The pointer turns null when the window is destroyed, so it can tell later whether the editor
    // was closed.
    const QPointer<QWidget> room = openEffectEditor(0, kRoom);
    ASSERT_TRUE(room);
    QWidget& safe = openFrom("Windows/Scene/Recall Safe");
    press(safe, "eff_1");
    QWidget& sceneList = openFrom("Windows/Scene/Scene Memory");
    runOnRow(sceneList, 3, "onoffRecall");
    EXPECT_EQ(get("kEffect/kEffectType", 0), kRoom) << "The unit is recall safe";
    // Gives a wrongly requested closing the time to happen, since an editor checked at once might
    // still be there.
    settle();
    EXPECT_TRUE(room);

    // Recall safe guards against scene recalls only.
    runOnRow(*library, 1, "onoffRecall");
    EXPECT_EQ(get("kEffect/kEffectType", 0), kHall);
    EXPECT_TRUE(waitUntil([&] { return !room; })) << "The room editor stayed on a hall";
}

// Scene 3 is stored before the masters are pressed and so holds them all at 0. Ones that remain
// after a recall were kept by the safe; zeros came from the scene.
TEST_F(WindowsTogether, TheMuteMasterSafeKeepsEveryMuteMasterThroughASceneRecall)
{
    constexpr int kMuteMasters = 8;
    QWidget& sceneList = openFrom("Windows/Scene/Scene Memory");
    runOnRow(sceneList, 3, "onoffStore");
    QWidget& mutes = openFrom("Windows/DCA/Mute Group/Mute Group Assign");
    for (int master = 1; master <= kMuteMasters; ++master)
        press(mutes, qPrintable(QString("mutg_out_mute%1").arg(master)));
    // Joins the eight values into one string, a digit for each master, so that a failure shows
    // which of them differ.
    const auto masters = [&] {
        QString values;
        for (int master = 0; master < kMuteMasters; ++master)
            values += QString::number(get("kSceneMuteMaster/kMuteMaster", master));
        return values;
    };
    ASSERT_EQ(masters(), "11111111");

    QWidget& safes = openFrom("Windows/Scene/Recall Safe");
    press(safes, "mutemaster");
    runOnRow(openFrom("Windows/Scene/Scene Memory"), 3, "onoffRecall");
    EXPECT_EQ(masters(), "11111111");

    // The DCA name switch is no mute master safe, whichever way it stands.
    press(openFrom("Windows/Scene/Recall Safe"), "mutemaster");
    // The switch is pressed at the end of each pass, so the two passes cover both of its
    // positions. The masters are set to 1 again each time because the recall before has cleared
    // them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (int master = 1; master <= kMuteMasters; ++master)
            set("kSceneMuteMaster/kMuteMaster", master - 1, 1);
        runOnRow(openFrom("Windows/Scene/Scene Memory"), 3, "onoffRecall");
        EXPECT_EQ(masters(), "00000000");
        press(openFrom("Windows/Scene/Recall Safe"), "dca_name");
    }
}

// Channels 4 and 5 are paired in the surround window and parted in the channel window, and both
// pair buttons must follow each time. The pair is read at channel 5 when made and at channel 4
// when broken, so both partners are covered.
TEST_F(WindowsTogether, APairMadeOrBrokenInOneWindowShowsInTheOthers)
{
    set("kBackupKeySelect/kKeySelectSelCh", 0, 4);
    QWidget& channel = openFrom("Windows/Selected Channel/Main View");
    QWidget& surround = openFrom("Windows/Surround Editor");
    auto& surroundPair = find<COnOffButton>(surround, "pair_button");
    auto& channelPair = find<COnOffButton>(channel, "pair_button");
    ASSERT_FALSE(surroundPair.isOn() || channelPair.isOn());

    user.then([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("left2right_button"), Qt::LeftButton);
    });
    press(surround, "pair_button");
    EXPECT_EQ(get("kInputPair/kPair", 5), 1);
    EXPECT_TRUE(waitUntil([&] { return surroundPair.isOn() && channelPair.isOn(); }));

    // Breaking a pair asks a plain yes or no question, unlike making one, where the dialog offers
    // ways to join the two channels.
    user.click(QMessageBox::Yes);
    press(channel, "pair_button");
    EXPECT_EQ(get("kInputPair/kPair", 4), 0);
    EXPECT_TRUE(waitUntil([&] { return !surroundPair.isOn() && !channelPair.isOn(); }));

    // A send pair of the shown input pairs its two MIX buses, which then show their balance.
    QStringList texts;
    // The button's text is noted before the click, because it names the buses to be paired and the
    // dialog is gone afterwards.
    user.then([&](QDialog& dialog) {
        texts << dialog.findChild<QPushButton*>("left2right_button")->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>("resetBoth_button"), Qt::LeftButton);
    });
    press(channel, "pair_button_2");
    EXPECT_EQ(texts, QStringList{"MIX 1 -> MIX 2"});
    EXPECT_TRUE(waitUntil([&] { return find<COnOffButton>(channel, "pair_button_2").isOn(); }));
    set("kBackupKeySelect/kKeySelectSelCh", 0, kFirstMix + 1);
    // Channel 64 is MIX 1, so 65 is its partner MIX 2. Selecting it shows that the send pair has
    // reached the buses themselves.
    EXPECT_TRUE(waitUntil([&] { return channelPair.isOn() && find(channel, "faderBalance").isVisible(); }));
}

// The desk changes while the editor is offline, and the open windows may follow only after the
// resynchronization, not on going online.
TEST_F(WindowsTogether, ATransferFromTheDeskReachesTheOpenWindows)
{
    waitUntilOnline();
    load(0, kRoom);
    const QPointer<QWidget> room = openEffectEditor(0, kRoom);
    ASSERT_TRUE(room);
    auto& label = find<QLabel>(openFrom("Windows/Scene/Recall Safe"), "input_ch_2");
    EXPECT_EQ(label.text(), "CH 2");
    QWidget& sync = openFrom("Windows/Sync");

    // Offline, the desk is paired and runs another effect; online again, nothing has been carried yet.
    press(sync, "online_offline_button");
    // The lambda hides the fixture's function of the same name, hence the explicit this. It looks
    // up the cell by the editor's name for it and writes channel 0 on the desk alone.
    const auto desk = [this](const char* name, int value) {
        const auto cell = cellOf(memory(), name, 0);
        this->desk().setValue({cell.element, cell.parameter, cell.channel}, value);
    };
    desk("kSetupPairMode/kPairMode", 1);
    desk("kEffect/kEffectType", kHall);
    press(sync, "online_offline_button");
    waitUntilOnline();
    // Going online has carried nothing over, so the room editor must still be open. Otherwise its
    // closing below would prove nothing about the transfer.
    ASSERT_TRUE(room);

    user.then([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QAbstractButton*>("console2pc_item"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>("ok_item"), Qt::LeftButton);
    });
    press(sync, "resync_button");
    EXPECT_TRUE(waitUntil([&] { return get("kSetupPairMode/kPairMode") == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !room; })) << "The room editor stayed on a hall";
    // Pair mode 1 changes the partner of channel 1, so the second label goes from "CH 2" to
    // "CH25".
    EXPECT_TRUE(waitUntil([&] { return label.text() == "CH25"; })) << qPrintable(label.text());
}

TEST_F(WindowsTogether, SafesAndNamesSetInTheirWindowsShowInTheStrips)
{
    QWidget& inputs = find(openFrom("Windows/INPUT CH/CH 1-24"), "ChannelStrip1");
    // Draws the strip's lamp column into an image and reads a pixel at its left edge, four rows
    // below the lamp's top: 165 for recall safe and 174 for mute safe.
    const auto lamp = [&](int y) { return find(inputs, "cStateDisplayMulti1").grab().toImage().pixelColor(0, y + 4); };
    // The colours of the unlit lamps are sampled before anything is pressed. The test then only
    // asks for a change and depends on no particular colour.
    const QColor recallSafeOff = lamp(kStripRecallSafeY);
    const QColor muteSafeOff = lamp(kStripMuteSafeY);
    press(openFrom("Windows/Scene/Recall Safe"), "chsafe_onoff_1");
    EXPECT_TRUE(waitUntil([&] { return lamp(kStripRecallSafeY) != recallSafeOff; }));
    press(openFrom("Windows/DCA/Mute Group/Mute Group Assign"), "mutg_in_safe_1");
    EXPECT_TRUE(waitUntil([&] { return lamp(kStripMuteSafeY) != muteSafeOff; }));

    auto& stripName = find<CNameEditor>(find(openFrom("Windows/DCA"), "ChannelStrip3"), "edName");
    auto& name = find<CNameEditor>(openFrom("Windows/DCA/Mute Group/DCA Group Assign"), "dcag_in_name3");
    name.setFocus();
    // Typing replaces the selected text instead of adding to it, and Return finishes the entry.
    // The strip's text is trimmed, so padding around the name does not matter.
    name.selectAll();
    QTest::keyClicks(&name, "VOX");
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return stripName.text().trimmed() == "VOX"; })) << qPrintable(stripName.text());
}

} // namespace
