/*
 * Drives store, recall and undo by writing command properties on the console's library entries and
 * reading parameter cells back, with no window involved. The helper command writes the property,
 * lets the console settle and returns the entry's error text, so an empty string means success.
 * What a channel command works on depends on the selected channel or unit, so the tests select
 * before they store or recall. Between a store and a recall they change the same cell, otherwise a
 * recall that did nothing would pass as well.
 */
#include "tests/support/ConsoleTest.h"
#include "utilities/TDocuSaveLoad.h"

#include <QSignalSpy>

namespace {

constexpr int kSceneKind = 0;
constexpr int kInputPatchKind = 1;
constexpr int kInputEqKind = 5;
constexpr int kGeqKind = 9;
constexpr int kFirstMix = 64;
constexpr int kFirstMatrix = 88;

/// Store and recall through the entries' properties, as the library windows use them.
class LibraryStoreTest : public ConsoleTest {
protected:
    QObject& entry(int kind, int number)
    {
        QObject* object = nullptr;
        EXPECT_EQ(memory().MAPI_libraryObject(kind, short(number), &object, nullptr, false, 0), S_OK);
        return *object;
    }
    /// The error text, empty for none.
    QString command(int kind, int number, const char* name)
    {
        QObject& target = entry(kind, number);
        target.setProperty(name, 1);
        // The console has to settle before the error is read from the same entry.
        settle();
        return target.property("lib_recallstoreerr").toString();
    }
    QString store(int kind, int number) { return command(kind, number, "lib_store"); }
    QString recall(int kind, int number) { return command(kind, number, "lib_recall_lib"); }
    void undo(int kind, int number)
    {
        entry(kind, number).setProperty("lib_undo", 1);
        settle();
    }
    void select(int overallChannel) { set("kBackupKeySelect/kKeySelectSelCh", 0, overallChannel); }
};

struct KindCase {
    int kind;
    const char* cell;
    int channel;  ///< of the cell
    int selected; ///< the selected channel or unit
    // Set before the store, and expected back after the recall.
    int stored;
    // Set between store and recall, and expected back after the undo. It has to differ from
    // `stored`, or neither step would be proved.
    int changed;
};

TEST_F(LibraryStoreTest, EachKindStoresRecallsAndUndoesItsCells)
{
    // The selection counts over all channels while a cell counts within its own group: selected
    // channel 64 + 1 = 65 is channel 1 of kMixFader.
    const KindCase cases[] = {
        {0, "kInputFader/kFader", 3, 0, 700, 100},
        {1, "kPatchInInput/kPatchIn", 5, 0, 9, 3},
        {3, "kInputFader/kFader", 2, 2, 650, 200},
        {4, "kMixFader/kFader", 1, kFirstMix + 1, 600, 300},
        {5, "kInputEQ/kEQ1G", 4, 4, 60, -30},
        {6, "kMixEQ/kEQ1G", 0, kFirstMix, 40, -20},
        {7, "kInputGate/kGateThreshold", 6, 6, -100, -300},
        {8, "kInputComp/kCompThreshold", 7, 7, -100, -300},
        {9, "kGEQ/kGEQGain1", 2, 2, 60, -60},
        {11, "kKW612/kKW612Gain1", 1, 0, 40, 10},
    };
    for (const KindCase& each : cases) {
        SCOPED_TRACE(each.kind);
        // The graphic equalisers are chosen by a selection of their own, not by the selected
        // channel.
        if (each.kind == 9)
            set("kBackupKeySelect/kKeySelectGEQ", 0, each.selected);
        else
            select(each.selected);
        set(each.cell, each.channel, each.stored);
        EXPECT_EQ(store(each.kind, 5), "");
        EXPECT_TRUE(entry(each.kind, 5).property("lib_valid").toBool());
        set(each.cell, each.channel, each.changed);
        EXPECT_EQ(recall(each.kind, 5), "");
        EXPECT_EQ(get(each.cell, each.channel), each.stored);
        // After a recall, undo brings the settings from before it back.
        undo(each.kind, 5);
        EXPECT_EQ(get(each.cell, each.channel), each.changed);
    }
}

TEST_F(LibraryStoreTest, AChannelEntryGoesToTheSelectedChannelAndSharedParametersOnly)
{
    select(1);
    set("kInputEQ/kEQ2G", 1, 90);
    ASSERT_EQ(store(5, 1), "");
    select(2);
    set("kInputEQ/kEQ2G", 2, -50);
    // The entry was stored from channel 1 with 90. With channel 2 selected, the recall writes 90
    // over that channel's -50.
    ASSERT_EQ(recall(5, 1), "");
    EXPECT_EQ(get("kInputEQ/kEQ2G", 2), 90);
    // Undo goes back to the channel that the recall went to.
    select(3);
    undo(5, 1);
    EXPECT_EQ(get("kInputEQ/kEQ2G", 2), -50);
    EXPECT_EQ(get("kInputEQ/kEQ2G", 3), 0);

    // A MIX has eight bands; a matrix takes the four that it shares.
    select(kFirstMix);
    set("kMixFader/kFader", 0, 500);
    set("kMixEQ/kEQ5G", 0, 70);
    ASSERT_EQ(store(4, 2), "");
    // Selected channel 88 + 3 = 91 is channel 3 of kMatrixFader, which receives the 500 stored
    // from MIX 0.
    select(kFirstMatrix + 3);
    ASSERT_EQ(recall(4, 2), "");
    EXPECT_EQ(get("kMatrixFader/kFader", 3), 500);
}

TEST_F(LibraryStoreTest, RefusalsSayWhyAndChangeNothing)
{
    // The selection decides about the refusal: a MIX has no gate and is no input channel, and
    // further down input 0 is no output channel.
    select(kFirstMix);
    EXPECT_FALSE(store(7, 3).isEmpty()) << "a gate of a MIX";
    EXPECT_FALSE(entry(7, 3).property("lib_valid").toBool());
    EXPECT_FALSE(store(3, 3).isEmpty()) << "an input channel entry of a MIX";
    select(0);
    EXPECT_FALSE(store(4, 3).isEmpty()) << "an output channel entry of an input";

    EXPECT_EQ(store(kSceneKind, 0), "Read only or Protected");
    EXPECT_FALSE(recall(kSceneKind, 9).isEmpty()) << "an empty entry";
    ASSERT_EQ(store(kSceneKind, 9), "");
    // A store into an empty entry gives it a title made from its number.
    EXPECT_EQ(entry(kSceneKind, 9).property("lib_title"), "Scene 009");
    entry(kSceneKind, 9).setProperty("lib_title", "Show");
    entry(kSceneKind, 9).setProperty("lib_protect", 1);
    EXPECT_EQ(store(kSceneKind, 9), "Read only or Protected");
    // Protected and read-only entries still recall: 000 gives the defaults.
    set("kInputFader/kFader", 0, 800);
    // Scene 9 was stored before the fader moved to 800. Scene 000 is recalled last, so the 0
    // checked below is its default.
    EXPECT_EQ(recall(kSceneKind, 9), "");
    EXPECT_EQ(recall(kSceneKind, 0), "");
    EXPECT_EQ(get("kInputFader/kFader", 0), 0);
}

TEST_F(LibraryStoreTest, AStoreKeepsTheTitleAndUndoBringsTheEarlierEntryBack)
{
    set("kInputFader/kFader", 0, 300);
    ASSERT_EQ(store(kSceneKind, 4), "");
    QObject& scene = entry(kSceneKind, 4);
    scene.setProperty("lib_title", "Act 1");
    const QDateTime first = scene.property("lib_data_time").toDateTime();
    set("kInputFader/kFader", 0, 600);
    ASSERT_EQ(store(kSceneKind, 4), "");
    EXPECT_EQ(scene.property("lib_title"), "Act 1");
    // Equal times pass, since two quick stores can carry the same one.
    EXPECT_GE(scene.property("lib_data_time").toDateTime(), first);
    // The undo swaps the entry back to the first store. The fader is then set to 0, so the 300
    // read at the end can come only from the recall.
    undo(kSceneKind, 4);
    set("kInputFader/kFader", 0, 0);
    ASSERT_EQ(recall(kSceneKind, 4), "");
    EXPECT_EQ(get("kInputFader/kFader", 0), 300);
}

TEST_F(LibraryStoreTest, ASceneRecallSparesWhatIsRecallSafeAndRecallsItsPatchLink)
{
    set("kInputFader/kFader", 2, 500);
    set("kInputFader/kFader", 3, 500);
    set("kPatchInInput/kPatchIn", 0, 7);
    ASSERT_EQ(store(kInputPatchKind, 12), "");
    ASSERT_EQ(store(kSceneKind, 8), "");
    // The link is written after the store and makes a recall of scene 8 recall input patch 12 too.
    entry(kSceneKind, 8).setProperty("lib_in_patch_num", 12);

    set("kInputFader/kFader", 2, 100);
    set("kInputFader/kFader", 3, 100);
    set("kPatchInInput/kPatchIn", 0, 2);
    set("kSetupRecallSafeIn/kRecallSafeOn", 3, 1);
    ASSERT_EQ(recall(kSceneKind, 8), "");
    // Channel 2 returns to the stored 500, while channel 3 is recall safe and keeps 100. Patch
    // cell 0 goes from 2 to the 7 of the linked patch entry.
    EXPECT_EQ(get("kInputFader/kFader", 2), 500);
    EXPECT_EQ(get("kInputFader/kFader", 3), 100);
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 0), 7);

    // Without bit 0, only the parts that the mode names are spared: bit 5 is the fader.
    set("kInputFader/kFader", 3, 100);
    set("kInputEQ/kEQ1G", 3, 30);
    set("kSetupRecallSafeIn/kRecallSafeMode", 3, 1 << 5);
    // The mode is 1 << 5 = 32, with bit 0 clear. The fader keeps its 100, but the EQ gain drops
    // from 30 to the scene's 0.
    ASSERT_EQ(recall(kSceneKind, 8), "");
    EXPECT_EQ(get("kInputFader/kFader", 3), 100);
    EXPECT_EQ(get("kInputEQ/kEQ1G", 3), 0);
}

TEST_F(LibraryStoreTest, ARecallFromAnotherLibraryTakesTheWholeEntryWhateverIsRecallSafe)
{
    const struct {
        int kind;
        const char* cell;
        // The recall-safe cell that belongs to the parameter under test.
        const char* safe;
        // The selection cell that leads the store and the recall to `target`.
        const char* selection;
        int target; ///< the channel or unit
    } cases[] = {
        {kInputEqKind, "kInputEQ/kEQ1G", "kSetupRecallSafeIn/kRecallSafeOn", "kKeySelectSelCh", 3},
        {kGeqKind, "kGEQ/kGEQGain4", "kSetupRecallSafeGEQ/kRecallSafeOn", "kKeySelectGEQ", 2},
    };
    for (const auto& [kind, cell, safe, selection, target] : cases) {
        SCOPED_TRACE(cell);
        set((QByteArray("kBackupKeySelect/") + selection).constData(), 0, target);
        set(cell, target, 30);
        ASSERT_EQ(store(kind, 1), "");
        set(cell, target, 0);
        set(safe, target, 1);
        // The target is recall safe by now, yet the recall must still bring 30 back: that switch
        // counts for scenes, not for a channel or unit library.
        ASSERT_EQ(recall(kind, 1), "");
        EXPECT_EQ(get(cell, target), 30);
    }
}

TEST_F(LibraryStoreTest, StoreAndRecallMarkTheLastEntryAndTheFirstChangeSetsTheEditFlag)
{
    ASSERT_EQ(store(kSceneKind, 5), "");
    // Both bookkeeping cells are indexed by library kind, not by channel.
    EXPECT_EQ(get("kBackupLibrary/kLibLast", kSceneKind), 5);
    EXPECT_EQ(get("kBackupLibrary/kLibEditFlag", kSceneKind), 0);
    set("kInputFader/kFader", 0, 400);
    // The store left the flag at 0; a single fader change raises it, and the recall below lowers
    // it again.
    EXPECT_EQ(get("kBackupLibrary/kLibEditFlag", kSceneKind), 1);
    ASSERT_EQ(recall(kSceneKind, 5), "");
    EXPECT_EQ(get("kBackupLibrary/kLibEditFlag", kSceneKind), 0);
    // A patch change is no change of the scene.
    set("kPatchInInput/kPatchIn", 0, 4);
    EXPECT_EQ(get("kBackupLibrary/kLibEditFlag", kSceneKind), 0);
}

TEST_F(LibraryStoreTest, EveryChangeOfAnEntrySignalsOnceAndMarksTheShowDirty)
{
    QSignalSpy changes(memory().MAPI_qself(), SIGNAL(libAttrChanged(int, int, int)));
    ASSERT_EQ(store(kSceneKind, 6), "");
    entry(kSceneKind, 6).setProperty("lib_comment", "loud");
    entry(kSceneKind, 6).setProperty("lib_clear_undo", 1);
    // Three properties were written but two signals are expected: one for the store, one for the
    // comment and none for lib_clear_undo.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0], (QVariantList{kSceneKind, 6, 0}));
    EXPECT_TRUE(dynamic_cast<NS_Utilities::TDocuSaveLoad*>(memory().MAPI_qself())->DSL_documentDirty());
}

} // namespace
