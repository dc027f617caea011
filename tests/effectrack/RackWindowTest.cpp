/*
 * Drives the rack window as a user and as the console would, and compares what it shows with the
 * cells of the memory. Clicks and keys go in at the widgets and set() changes cells from the other
 * side; since either change reaches the other side with a delay, the tests poll with waitUntil()
 * or let the program settle before they compare. Unit buttons count from 1, while the selection
 * cell and the cell indices count from 0. Two tests at the top check the tap arithmetic and the
 * trigger message without a window.
 */
#include "addons/vx9t_effect_addon/EffectTrigger.h"
#include "addons/vx9t_effect_addon/TapTempo.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IPrefsQuery.h"
#include "tests/effectrack/RackTest.h"
#include "tests/support/Dialogs.h"
#include "widgets/controls/CPopup.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

namespace {

TEST(TapTempo, MeansTheLastThreeIntervalsAndStartsAgainAfterAPause)
{
    // Times are in milliseconds, and 0 bpm means that no interval is known yet. The tap at 11520
    // has the intervals 500, 500 and 520, whose mean of 506.67 gives 118.4 and is cut to 118. The
    // 3000 ms before 14520 count as a pause, so that tap starts afresh and the next one, 600 ms
    // later, gives 100.
    struct Tap {
        qint64 at;
        int bpm;
    };
    // 1000 / 600 * 60 in float would truncate to 99.
    constexpr Tap kTaps[] = {{10000, 0}, {10500, 120}, {11000, 120}, {11520, 118},
                             {14520, 0}, {15120, 100}, {15720, 100}};
    TapTempo tempo;
    for (const Tap& tap : kTaps)
        EXPECT_EQ(tempo.tapAt(tap.at), tap.bpm) << tap.at;
}

TEST(EffectTrigger, IsTheMessageOfTheCommandForTheUnitAndDevice)
{
    const auto message = EffectTrigger::message(3, EffectTrigger::kPlay, 2, 1);
    ASSERT_TRUE(message);
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The first argument shows up in the low half of the third byte, 0x13, and the last two
    // stand just before the closing F7.
    const QByteArray expected("\xF0\x43\x13\x3E\x0F\x00ModFxTrgFRZPLAY_\x02\x01\xF7", 25);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(message->data()), int(message->size())), expected);
    // Byte 22 follows 6 bytes of header and twice 8 characters. Data bytes of a MIDI message have
    // seven bits, so 0x85 is cut to 0x05.
    EXPECT_EQ((*EffectTrigger::message(0, EffectTrigger::kRecord, 0x85, 0x80))[22], 0x05);
    // A command has to fill its field of 8 characters exactly; 7 or 9 give no message.
    EXPECT_FALSE(EffectTrigger::message(0, "FRZPLAY", 0, 1));
    EXPECT_FALSE(EffectTrigger::message(0, "FRZPLAY__", 0, 1));
}

/// The rack window, opened with its shortcut.
class RackWindow : public RackTest {
protected:
    // The base class closes the editors from the start first, so that the window found after the
    // shortcut is the one it opened.
    void SetUp() override
    {
        RackTest::SetUp();
        QTest::keyClick(&window(), Qt::Key_8, Qt::ControlModifier);
        settle();
        m_rack = activeEditor();
        ASSERT_TRUE(m_rack);
        ASSERT_EQ(m_rack->objectName(), "EFFECT");
    }

    QString text(const QString& name) { return find<QLabel>(m_rack, name).text(); }
    bool shown(const QString& name) { return find(m_rack, name).isVisible(); }

    QWidget* m_rack = nullptr;
};

TEST_F(RackWindow, FollowsTheSelectedUnitAndShowsTheLayoutOfItsType)
{
    // Unit index 3 is button 4 and index 4 is button 5. Button 2 keeps the type that the program
    // starts with.
    load(3, 12);
    load(4, 40);
    struct Case {
        int button;
        const char* firstKnob;
        int knobs;
        std::vector<const char*> groups;
    };
    const Case kCases[] = {
        {2, "REV TIME", 10, {}},
        {4, "DELAY", 7, {"dial_group_tempo"}},
        {5, "L-M XOVER", 10, {"dial_group_solo", "dial_group_GR"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        click(m_rack, QString("effect_no_%1").arg(c.button));
        // The selection cell and the knob's label are awaited together, because the cell can
        // change before the window has been laid out for the new type.
        ASSERT_TRUE(waitUntil([&] { return get(kSelection) == c.button - 1 && text("parm_name_1") == c.firstKnob; }));
        EXPECT_EQ(litUnits(m_rack), QList{c.button});
        // The group with the last knob is visible and the one after it hidden, which pins the
        // number: with 7 knobs, dial_group_7 shows and dial_group_8 does not.
        EXPECT_TRUE(shown(QString("dial_group_%1").arg(c.knobs)));
        EXPECT_FALSE(shown(QString("dial_group_%1").arg(c.knobs + 1)));
        // Each optional group is checked for being shown or hidden, so one left over from the unit
        // before is caught. The string_view makes count() compare letters, where two char pointers
        // would compare addresses.
        for (const char* group :
             {"dial_group_tempo", "dial_group_plyRec", "dial_group_solo", "dial_group_GR", "dial_group_QL774"})
            EXPECT_EQ(shown(group), std::ranges::count(c.groups, std::string_view(group)) == 1) << group;
        QString name;
        memory().MAPI_extension(0)->MAPI_unitEffectName(c.button - 1, &name);
        EXPECT_TRUE(waitUntil([&] { return text("effect_name_display") == name; })) << qPrintable(name);
        EXPECT_EQ(text("effect_ioType"), "2IN/2OUT");
    }

    // The type popup loads another type into the unit, and the unit's item names it.
    find<CPopup>(m_rack, "effect_type").setSelection(35);
    // Button 5 was clicked last, so the popup writes to unit index 4. Selection 35 is the type
    // named EFFECT 36, as that name counts from 1.
    ASSERT_TRUE(waitUntil([&] { return get(kType, 4) == 35 && shown("dial_group_plyRec"); }));
    EXPECT_EQ(find<CPopup>(m_rack, "effect_type").text(), "EFFECT 36");
    EXPECT_TRUE(menuItem("Windows/Effect Editor/5 - EFFECT 36"));
}

TEST_F(RackWindow, TheReverbTimeOfARoomFollowsItsSize)
{
    constexpr short kRoomUnit = 1;
    constexpr char kReverbTime[] = "kEffect/kEffectParam1";
    constexpr char kRoomSize[] = "kEffect/kEffectParam6";
    click(m_rack, "effect_no_2");
    ASSERT_TRUE(waitUntil([&] { return text("parm_name_1") == "REV TIME"; }));
    // What the console makes of the time at the present size.
    const auto reverbTime = [&] {
        const IMemAPI::TSingleBaseAddress cell = cellOf(memory(), kReverbTime, kRoomUnit);
        QString shown;
        memory().MAPI_valueToText(cell.channel, 0, &shown, nullptr, get(kReverbTime, kRoomUnit), 0, cell.element,
                                  cell.parameter);
        return shown;
    };

    // By the console, then by the knob, several times over: each size gives the time another text.
    auto& sizeKnob = find(m_rack, "dial_group_6");
    // The sizes go up and then down, so the label has to follow in both directions. Each is first
    // set in the cell and then changed with Page Up at the knob, which takes the two ways a size
    // can change.
    for (const int size : {0, 31, 5}) {
        set(kRoomSize, kRoomUnit, size);
        EXPECT_TRUE(waitUntil([&] { return text("parm_disp_1") == reverbTime(); }))
            << size << ": " << qPrintable(text("parm_disp_1")) << " for " << qPrintable(reverbTime());
        QTest::keyClick(&sizeKnob, Qt::Key_PageUp);
        EXPECT_TRUE(waitUntil([&] { return text("parm_disp_1") == reverbTime(); }))
            << "turned from " << size << ": " << qPrintable(text("parm_disp_1"));
    }
}

TEST_F(RackWindow, PatchNamesShowWhatIsPatchedInTheColourOfItsKind)
{
    struct Case {
        const char* cell;
        const char* field;
        const char* popup;
        int value;
        // The checks use only the sign: below 0 the field must be hidden, and its text and name
        // colour are not looked at.
        int channel; ///< of the name index, or -1 for a hidden field
        QColor name;
        QColor face;
    };
    const Case kCases[] = {
        {"kBackupEffectSrc/kEffectIn1", "inputLName", "leftInputChMenu", 5, 68, {255, 165, 165}, {255, 150, 0}},
        {"kBackupEffectSrc/kEffectIn1", "inputLName", "leftInputChMenu", 30, 5, {0, 255, 0}, {165, 207, 211}},
        {"kBackupEffectSrc/kEffectIn2", "inputRName", "rightInputChMenu", 0, -1, {}, {165, 207, 211}},
        {"kBackupEffectDst/kEffectOut1", "outputLName", "leftOutputChMenu", 130, 73, {255, 165, 165}, {255, 150, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        // Choosing in the popup writes the patch cell. The wait covers the cell and the field's
        // visibility, so the colours are not read while the old patch is still shown.
        find<CPopup>(m_rack, c.popup).setSelection(c.value);
        auto& field = find<QLineEdit>(m_rack, c.field);
        ASSERT_TRUE(waitUntil([&] { return get(c.cell) == c.value && field.isVisible() == (c.channel >= 0); }));
        EXPECT_EQ(find<CPopup>(m_rack, c.popup).buttonTextColor(), c.face);
        if (c.channel < 0)
            continue;
        // The text is awaited too, since an empty field could already have the right colour.
        EXPECT_TRUE(
            waitUntil([&] { return !field.text().isEmpty() && field.palette().color(QPalette::Text) == c.name; }));
    }

    // The lists follow the pair mode, which numbers the channels otherwise.
    auto& popup = find<CPopup>(m_rack, "leftInputChMenu");
    // Opens the list and closes it again without choosing, so the patch stays as it is and
    // labels() has the list from before the pair mode changes.
    QTest::mousePress(&popup, Qt::LeftButton);
    popup.cancel();
    const QString single = popup.labels();
    set("kSetupPairMode/kPairMode", 0, 1);
    EXPECT_TRUE(waitUntil([&] { return popup.labels() != single; }));
}

TEST_F(RackWindow, AnOutputSentToAFedChannelAsksAndMovesOnlyWithYes)
{
    constexpr char kOutput[] = "kBackupEffectDst/kEffectOut1";
    constexpr int kChannel6 = 6;
    // With the general question off and the one for channels in use on, a dialog can only come
    // from the channel already being fed.
    memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, 0);
    memory().MAPI_prefs()->SetPreference(PrefConfirmPatchInUse, 1);
    const int before = get(kOutput);
    // The output cell counts channels from 1 with 0 for none, while the patch cells are indexed
    // from 0: channel 6 is index 5. A feed above 0 is what makes the channel count as in use.
    const int feed = get("kPatchInInput/kPatchIn", kChannel6 - 1);
    ASSERT_GT(feed, 0);

    DialogAnswers user;
    // The answer is laid down before the pick, as the question comes up while the choice is being
    // handled.
    user.click(QMessageBox::No);
    pick(m_rack, "leftOutputChMenu", kChannel6);
    settle();
    ASSERT_EQ(user.texts.size(), 1);
    EXPECT_TRUE(user.texts[0].startsWith("Change Patch?\n[FXOUT 1L] : ")) << qPrintable(user.texts[0]);
    EXPECT_TRUE(user.texts[0].contains("Already Patched to"));
    EXPECT_TRUE(user.texts[0].endsWith("Cancel the Existing FXOUT 1L Patch."));
    // No leaves the output where it was, so the second pick meets the same conflict and asks
    // again.
    EXPECT_EQ(get(kOutput), before);

    user.click(QMessageBox::Yes);
    pick(m_rack, "leftOutputChMenu", kChannel6);
    settle();
    EXPECT_EQ(get(kOutput), kChannel6);
    // Yes moves the output and also replaces the channel's earlier feed; one without the other
    // would leave the two patches contradicting each other.
    EXPECT_NE(get("kPatchInInput/kPatchIn", kChannel6 - 1), feed);
    auto& name = find<QLineEdit>(m_rack, "outputLName");
    EXPECT_TRUE(waitUntil([&] { return name.isVisible() && name.text() == "ch 6"; })) << qPrintable(name.text());

    // Taking a patch away asks nothing.
    pick(m_rack, "leftInputChMenu", 0);
    settle();
    // Still the two questions from before, so choosing 0 raised none.
    EXPECT_EQ(user.texts.size(), 2);
}

TEST_F(RackWindow, ANameBeingTypedWhenTheUnitChangesNamesWhatTheFieldShowed)
{
    constexpr char kShortName[] = "kNameInputChannel/kNameShort";
    // Serves as unit index and as channel index, both 5. The name at this index is the one that
    // would be overwritten if the typed text went by the number of the newly selected unit.
    constexpr int kUnit6Channel = 5;
    auto& field = find<QLineEdit>(m_rack, "outputLName");
    ASSERT_TRUE(waitUntil([&] { return get(kSelection) == 0 && field.isVisible() && field.text() == "fx1L"; }));
    // With no output patched, unit 6 hides the name field. That is how the test sees below that
    // the window has changed units.
    ASSERT_EQ(get("kBackupEffectDst/kEffectOut1", kUnit6Channel), 0) << "unit 6 sends its output nowhere";
    const int unit6ChannelName = get(kShortName, kUnit6Channel);

    QTest::mouseClick(&field, Qt::LeftButton);
    // Selects the old name, so that the typing replaces it. Enter is not pressed, which leaves the
    // edit open when the unit changes.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, "Vox");
    // The desk selects another unit while the cursor is still in the field.
    set(kSelection, 0, kUnit6Channel);
    ASSERT_TRUE(waitUntil([&] { return get(kSelection) == kUnit6Channel && !field.isVisible(); }));
    settle();
    EXPECT_EQ(get(kShortName, kUnit6Channel), unit6ChannelName);

    // Going back to unit 1 shows the channel that the field stood for during the typing; it must
    // have received the name. Trimming allows for padding in the stored text.
    click(m_rack, "effect_no_1");
    EXPECT_TRUE(waitUntil([&] { return field.isVisible() && field.text().trimmed() == "Vox"; }))
        << qPrintable(field.text());
}

TEST_F(RackWindow, ALockedWindowKeepsAUnitOfItsOwnAlsoInAShow)
{
    const QString path = m_folder.filePath("show.vx9t");
    set(kSelection, 0, 4);
    // Opened on entry 5 while the selection is 4, so both windows start on the same unit and the
    // click on button 2 has to part them.
    QWidget* locked = open(AddOnIds::kEffectAddOn, 5);
    ASSERT_TRUE(locked);
    ASSERT_TRUE(waitUntil([&] { return litUnits(locked) == QList{5}; }));
    click(locked, "effect_no_2");
    EXPECT_TRUE(waitUntil([&] { return litUnits(locked) == QList{2} && litUnits(m_rack) == QList{5}; }));
    // The click in the locked window must not write the selection, or the main rack window would
    // move along with it.
    EXPECT_EQ(get(kSelection), 4);

    auto& extensions = dynamic_cast<IEditorExtensions&>(*locked);
    // 99 is no unit. Restoring it must leave the window's own unit, and saving then gives 1, the
    // index of button 2.
    const QVariant damaged(99);
    extensions.RestorePrivateData(&damaged);
    QVariant unit;
    extensions.SavePrivateData(&unit);
    EXPECT_EQ(unit, QVariant(1));

    DialogAnswers user;
    user.chooseFile(path);
    choose("File/Save");
    // The windows of the first run do not outlive it, so m_rack and locked are not used from here
    // on; editors() gives the new ones.
    quit();
    start(path);
    settle();
    QList<QWidget*> windows = editors();
    ASSERT_EQ(windows.size(), 2);
    // The order of the windows is not relied on: the title puts the unlocked one first and the
    // locked one second.
    if (windows[0]->windowTitle() != "Effect Editor")
        std::swap(windows[0], windows[1]);
    EXPECT_TRUE(waitUntil(
        [&] { return litUnits(windows[1]) == QList{2} && litUnits(windows[0]) == QList{get(kSelection) + 1}; }));
    set(kSelection, 0, 6);
    // Selection 6 lights button 7 in the unlocked window, while the locked one stays on the unit
    // stored in the show.
    EXPECT_TRUE(waitUntil([&] { return litUnits(windows[1]) == QList{2} && litUnits(windows[0]) == QList{7}; }));
}

TEST_F(RackWindow, RecordTriggersTheDesksRecordingOfTheUnit)
{
    // The recording is started by a message to the desk, so the connection has to stand before the
    // key is pressed.
    waitUntilOnline();
    load(2, 35);
    click(m_rack, "effect_no_3");
    ASSERT_TRUE(waitUntil([&] { return shown("dial_group_plyRec"); }));
    // Pressed and held, not clicked: the timer has to run while the button is still down, and the
    // release comes after the check.
    QTest::mousePress(&find<COnOffButton>(m_rack, "recButton"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return get("kBackupEffect/kEffectRecTimer", 2) > 0; }));
    QTest::mouseRelease(&find<COnOffButton>(m_rack, "recButton"), Qt::LeftButton);
}

TEST_F(RackWindow, FlatOfTheEqualiserResetsItsGainsAndItsOuterBands)
{
    load(0, 52);
    ASSERT_TRUE(waitUntil([&] { return shown("dial_group_QL774"); }));
    // These numbers lie 10 above the cell names: 13 is kEffectParam3 and 33 is kEffectParam23.
    const std::vector<int> gains{13, 17, 21, 25, 29, 33};
    for (const int parameter : gains)
        set(qPrintable(QString("kEffect/kEffectParam%1").arg(parameter - 10)), 0, 300);
    set("kEffect/kEffectParam1", 0, 1);
    set("kEffect/kEffectParam4", 0, 1);
    set("kEffect/kEffectParam21", 0, 2);
    set("kEffect/kEffectParam24", 0, 1);
    settle();
    click(m_rack, "flat_btn");
    settle();
    for (const int parameter : gains)
        EXPECT_EQ(get(qPrintable(QString("kEffect/kEffectParam%1").arg(parameter - 10))), 180) << parameter;
    // Parameter 4 goes from 1 to 0 while parameter 24 is 1 as set above, so the button does not
    // simply write 0 to the outer bands.
    EXPECT_EQ(get("kEffect/kEffectParam4"), 0);
    EXPECT_EQ(get("kEffect/kEffectParam24"), 1);
}

TEST_F(RackWindow, TapTempoSetsTheUnitsTempoFromTheTapsOfTheKey)
{
    constexpr char kTempo[] = "kEffect/kEffectBPM";
    constexpr qint64 kBeatMs = 300;
    load(3, 12);
    click(m_rack, "effect_no_4");
    ASSERT_TRUE(waitUntil([&] { return get(kSelection) == 3 && text("parm_name_1") == "DELAY"; }));
    ASSERT_TRUE(shown("dial_group_tempo"));
    set(kTempo, 3, 60);
    settle();

    // The first tap only starts the count; the second gives the tempo of the time between them.
    auto& tap = find<COnOffButton>(m_rack, "tap_tempo");
    // The key measures between its own presses, which lie within the clicks.
    QElapsedTimer sinceFirstClick;
    // The two timers enclose the unknown time between the presses. This one starts after the first
    // press and is read before the second, so it runs short; the other starts before the first
    // click and is read after the second, so it runs long.
    QElapsedTimer sinceFirstPress;
    sinceFirstClick.start();
    QTest::mouseClick(&tap, Qt::LeftButton);
    sinceFirstPress.start();
    settle();
    // One tap has no interval, so the tempo set above must still stand.
    EXPECT_EQ(get(kTempo, 3), 60);
    ASSERT_TRUE(waitUntil([&] { return sinceFirstPress.elapsed() >= kBeatMs; }));
    const qint64 shortest = sinceFirstPress.elapsed();
    QTest::mouseClick(&tap, Qt::LeftButton);
    const qint64 longest = sinceFirstClick.elapsed();
    // A longer time is a slower tempo, so the longest gives the lower bound. With 300 and 350 ms
    // the tempo must lie between 200 and 171.
    const auto tempoOf = [](qint64 ms) { return int(60000 / ms); };
    EXPECT_TRUE(waitUntil([&] { return get(kTempo, 3) >= tempoOf(longest) && get(kTempo, 3) <= tempoOf(shortest); }))
        << get(kTempo, 3) << " for " << shortest << " to " << longest << " ms";
    EXPECT_TRUE(waitUntil([&] { return text("parm_disp_tempo").contains(QString::number(get(kTempo, 3))); }))
        << qPrintable(text("parm_disp_tempo"));
}

TEST_F(RackWindow, AnEffectRecalledFromTheLibraryIntoAUnitOfAnotherTypeRebuildsTheRack)
{
    constexpr int kEffectLibrary = 10;
    constexpr short kEntry = 5;
    constexpr char kFirstParameter[] = "kEffect/kEffectParam1";
    load(0, 12);
    set(kFirstParameter, 0, 7);
    set(kSelection, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return find<CPopup>(m_rack, "effect_type").currentSelection() == 12; }));
    const QString firstKnob = text("parm_name_1");
    QObject* entry = nullptr;
    ASSERT_EQ(memory().MAPI_libraryObject(kEffectLibrary, kEntry, &entry, nullptr, false, 0), S_OK);
    // Writing the property carries out the store, and an empty lib_recallstoreerr afterwards tells
    // that it worked. The selected unit 0 is the source, with type 12 and first parameter 7.
    entry->setProperty("lib_store", 1);
    ASSERT_EQ(entry->property("lib_recallstoreerr").toString(), "");

    // The target gets another type first. Its layout has the solo group, which type 12 lacks, so a
    // rack that was not rebuilt shows up below.
    load(3, 40);
    set(kSelection, 0, 3);
    ASSERT_TRUE(waitUntil([&] { return text("parm_name_1") == "L-M XOVER"; }));
    entry->setProperty("lib_recall_lib", 1);
    ASSERT_EQ(entry->property("lib_recallstoreerr").toString(), "");
    // The recall goes to the unit selected now, index 3, and brings the type along with the
    // parameters.
    EXPECT_EQ(get(kType, 3), 12);
    EXPECT_EQ(get(kFirstParameter, 3), 7);
    EXPECT_TRUE(waitUntil([&] { return text("parm_name_1") == firstKnob && !shown("dial_group_solo"); }));
    EXPECT_EQ(find<CPopup>(m_rack, "effect_type").currentSelection(), 12);
}

TEST_F(RackWindow, TheSwitchesTurnTheCellsOfTheShownUnitOnAndOff)
{
    load(3, 40);
    click(m_rack, "effect_no_4");
    ASSERT_TRUE(waitUntil([&] { return get(kSelection) == 3 && text("parm_name_1") == "L-M XOVER"; }));
    const std::pair<const char*, const char*> kSwitches[] = {{"bypass", "kEffect/kEffectBypass"},
                                                             {"cOnOffButton30", "kSetupCueEffect/kCueOn"},
                                                             {"midi_clk", "kBackupEffect/kEffectMidiClkFlag"}};
    for (const auto& [button, cell] : kSwitches) {
        auto& key = find<COnOffButton>(m_rack, button);
        // The cells start at 0, so the first click must give 1 and the second 0.
        for (const int value : {1, 0}) {
            // Each click waits out the one before, as a user's own does.
            ASSERT_TRUE(waitUntil([&] { return !key.isClicked(); })) << button;
            click(m_rack, button);
            EXPECT_TRUE(waitUntil([&] { return get(cell, 3) == value; })) << button << " " << value;
        }
        EXPECT_EQ(get(cell, 0), 0) << button;
    }
}

} // namespace
