/*
 * Writes single cells and checks what the console changes along with them: clamping, pairs, linked
 * equalizers, effect types, patches, selections and undo. A case mostly sets one cell and reads
 * others that must follow or must stay. Reads are made straight after a write, since the rules are
 * applied within it, while observers are told through the event loop, for which announcements()
 * settles. Several cases build on the state left by the lines before them, so their order matters.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPIxtnd.h"
#include "memapi/TParamInfo.h"
#include "tests/console/Listener.h"
#include "tests/support/ConsoleTest.h"

#include <QBuffer>

namespace {

class ConsoleRules : public ConsoleTest {
protected:
    // Sets the flags of both channels, because one flag alone makes no pair.
    void pair(const char* flags, int first)
    {
        set(flags, first, 1);
        set(flags, first + 1, 1);
    }

    /// How often the observers of a cell hear of it while `action` runs.
    int announcements(const char* address, const std::function<void()>& action)
    {
        Listener listener(address);
        bind(listener);
        action();
        settle();
        // Binding already brings one call, which is taken off.
        return listener.calls - 1;
    }

    void saveForUndo(const char* address)
    {
        // The notifier merely carries the address of the cell to be saved and lives no longer than
        // this call.
        CSimpleNotifier notifier;
        notifier.setNamedAddress(address);
        bind(notifier);
        memory().MAPI_save4undo(&notifier);
    }
};

TEST_F(ConsoleRules, AWriteIsClampedAndAnnouncedUnlessItChangesNothing)
{
    EXPECT_EQ(announcements("00kInputOn", [&] { set("kInputOn", 0, 1); }), 0);
    // 5 is clamped to the 1 that is already there, but observers are still told, so a control that
    // shows 5 gets corrected.
    EXPECT_EQ(announcements("00kInputOn", [&] { set("kInputOn", 0, 5); }), 1);
    EXPECT_EQ(get("kInputOn"), 1);
    set("kInputDCA", 0, -1);
    // -1 reads back as 255, its lowest eight bits.
    EXPECT_EQ(get("kInputDCA"), 255);
    set("kNameInputChannel", 0, int(0xE4F6FC21));
    // A name cell, in contrast, keeps all 32 bits, the sign bit included.
    EXPECT_EQ(get("kNameInputChannel"), int(0xE4F6FC21));

    // A channel past the end, two addresses that lead to no cell and the default address. Writes
    // to them are refused and reads give 0.
    for (const IMemAPI::TSingleBaseAddress missing : {cellOf(memory(), "kMixOn", 24), {1, 0, 0}, {9999, 0, 0}, {}}) {
        EXPECT_EQ(writeValue(memory(), missing, 1), E_INVALIDARG);
        EXPECT_EQ(readValue(memory(), missing), 0);
    }
    EXPECT_EQ(defaultValue(memory(), cellOf(memory(), "kInputFader"), true), 823);
    EXPECT_EQ(defaultValue(memory(), cellOf(memory(), "kInputPan", 49), true), 63);
}

TEST_F(ConsoleRules, APairSharesWhatIsMirrored)
{
    set("kInputPair", 2, 1);
    set("kInputFader", 2, 500);
    EXPECT_EQ(get("kInputFader", 3), 0) << "one flag is no pair";
    pair("kInputPair", 2);
    pair("kMixPair", 2);

    const struct {
        const char* name;
        int channel;
        bool shared;
    } cases[] = {
        {"kInputFader", 3, true},       {"kInputComp/kCompOn", 2, true},    {"kInputComp/kCompOn", 48, false},
        {"kInputEQ/kEQ2G", 48, true},   {"kInputPhase", 2, false},          {"kMixToStereo/kMixToStereoPan", 2, false},
        {"kMixToMatrixLevel", 2, true}, {"kStereoToMatrixLevel", 0, false}, {"kStereoComp/kCompOn", 1, true},
        {"kDCAFader", 2, false},
    };
    for (const auto& [name, channel, shared] : cases) {
        set(name, channel, 1);
        // channel ^ 1 is the partner: 2 gives 3, 3 gives 2 and 48 gives 49. No flag was set for 48
        // or for the stereo channels, so what they share does not depend on a flag.
        EXPECT_EQ(get(name, channel ^ 1) == 1, shared) << name << ' ' << channel;
    }
}

TEST_F(ConsoleRules, MakingAPairCopiesOrResets)
{
    set("kInputComp/kCompType", 5, 2);
    set("kInputComp/kCompKnee", 5, 80);
    set("kInputPan", 5, 20);
    const short flags = cellOf(memory(), "kInputPair").element;

    EXPECT_EQ(memory().MAPI_makePair(flags, 5, 4, false), S_OK);
    EXPECT_EQ(get("kInputComp/kCompKnee", 4), 80);
    // The compressor was copied from 5 to 4, but the pan was not.
    EXPECT_EQ(get("kInputPan", 4), 0);

    memory().MAPI_makePair(flags, 4, 5, true);
    // With true both channels are reset and nothing is copied: each knee returns to 2. The pan of
    // channel 5 keeps its 20.
    EXPECT_EQ(get("kInputComp/kCompKnee", 4) + get("kInputComp/kCompKnee", 5), 2 + 2);
    EXPECT_EQ(get("kInputPan", 5), 20);
    // The second channel does not exist, so the call is refused.
    EXPECT_EQ(memory().MAPI_makePair(flags, 63, 64, false), E_INVALIDARG);
}

TEST_F(ConsoleRules, FlatZeroesTheGainsEveryTime)
{
    // The switch falls back to 0 by itself, so a second 1 has to work as the first did. Without
    // that it would change nothing and be ignored.
    for (int round = 0; round < 2; ++round) {
        set("kStereoEQ/kEQ8G", 0, 60);
        set("kStereoEQ/kEQ8Q", 0, 7);
        EXPECT_EQ(announcements("00kStereoEQ", [&] { set("kStereoEQ", 0, 1); }), 1);
        EXPECT_EQ(get("kStereoEQ"), 0);
        // The OR is 0 only if both sides are; the Q below must be left alone.
        EXPECT_EQ(get("kStereoEQ/kEQ8G", 0) | get("kStereoEQ/kEQ8G", 1), 0);
        EXPECT_EQ(get("kStereoEQ/kEQ8Q"), 7);
    }
}

TEST_F(ConsoleRules, LinkedGeqsFollowTheOneThatWasLinkedFirst)
{
    set("kGEQ/kGEQGain31", 3, 140);
    set("kGEQ/kGEQLink", 3, 2);
    set("kGEQ/kGEQLink", 2, 2);
    // Channel 3 was in the link first, so channel 2 takes over its gain of 140 on joining.
    EXPECT_EQ(get("kGEQ/kGEQGain31", 2), 140);

    EXPECT_EQ(announcements("03kGEQ/kGEQGain1", [&] { set("kGEQ/kGEQLimitType", 2, 2); }), 1) << "its range moved";
    // The limit type was set on channel 2, reached channel 3 through the link, and its smaller
    // range cuts 140 down to 60.
    EXPECT_EQ(get("kGEQ/kGEQGain31", 3), 60);
    set("kGEQ/kGEQFlat", 2, 1);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 3), 0);

    set("kGEQ/kGEQLink", 2, 0);
    set("kGEQ/kGEQOn", 3, 1);
    // Channel 2 has left the link, so it no longer follows channel 3.
    EXPECT_EQ(get("kGEQ/kGEQOn", 2), 0);
}

TEST_F(ConsoleRules, AnEffectTakesItsTypesTitleDefaultsAndRanges)
{
    IMemAPIxtnd& rack = *memory().MAPI_extension(0);
    EXPECT_EQ(get("kEffect/kEffectParam2", 0), 200);
    // The request takes the place in the list of effects plus one, while the cell holds the type
    // number: place 52 is type 56. MAPI_effectType() converts type to place in the same variable,
    // hence 56 goes in and 52 comes out.
    EXPECT_EQ(rack.MAPI_requestEffectType(52 + 1, 4), S_OK);
    int type = get("kEffect/kEffectType", 4);
    EXPECT_EQ(type, 56);
    EXPECT_EQ(rack.MAPI_effectType("EQUALIZER774", nullptr, nullptr), 56);
    rack.MAPI_effectType(nullptr, &type, nullptr);
    EXPECT_EQ(type, 52);
    QString title;
    rack.MAPI_unitEffectName(4, &title);
    EXPECT_EQ(title, "EQUALIZER774");
    EXPECT_EQ(get("kEffect/kEffectParam22", 4), 92);

    int rateSetting = -1;
    QObject::connect(memory().MAPI_fsNotifier(nullptr), &CSimpleNotifier::valueChanged,
                     [&](int v) { rateSetting = v; });
    set("kSetupSampleRate", 0, 3);
    EXPECT_EQ(rateSetting, 3);
    EXPECT_EQ(memory().MAPI_sampleRate(nullptr), 96000);
    set("kEffect/kEffectParam22", 4, 999);
    // The upper limit of this parameter depends on the sample rate: 136 at setting 3 and 124 at
    // setting 1. Lowering the rate must also cut the value already stored.
    EXPECT_EQ(get("kEffect/kEffectParam22", 4), 136);
    set("kSetupSampleRate", 0, 1);
    EXPECT_EQ(get("kEffect/kEffectParam22", 4), 124);
}

TEST_F(ConsoleRules, APortHasOneSource)
{
    set("kPatchInSlotOutSrc/kSlotOut16", 3, 40);
    set("kPatchOutSlotOutSrc/kSlotOut16", 3, 2);
    // The port was given a source in the other patch, which clears this one.
    EXPECT_EQ(get("kPatchInSlotOutSrc/kSlotOut16", 3), 0);
    set("kPatchInSlotOutSrc/kSlotOut16", 3, 0);
    // Writing 0 claims nothing, so the source in the other patch stays.
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut16", 3), 2);
}

TEST_F(ConsoleRules, BothHalvesOfAGeqInsertMoveTogether)
{
    set("kPatchInGEQSrc", 1, 5);
    // A GEQ names its insert point as index + 1, so 5 means insert 4. The insert names the GEQ as
    // 137 + its index, so GEQ 1 appears as 138.
    EXPECT_EQ(get("kPatchInInsertInput", 4), 138);

    set("kPatchOutInsertInput", 2, 138);
    // GEQ 1 has moved to output insert 2, so both halves of its old place on the input side must
    // be cleared. Its new point reads 57 + 2 = 59.
    EXPECT_EQ(get("kPatchInInsertInput", 4), 0);
    EXPECT_EQ(get("kPatchInGEQSrc", 1), 0);
    EXPECT_EQ(get("kPatchOutGEQSrc", 1), 59);

    set("kPatchOutGEQSrc", 7, 59);
    // GEQ 7 claims the same point: 137 + 7 = 144 replaces 138.
    EXPECT_EQ(get("kPatchOutInsertInput", 2), 144);
    EXPECT_EQ(get("kPatchOutGEQSrc", 1), 0) << "the point was taken from it";

    set("kPatchOutInsertInput", 2, 1);
    // Another source at the insert point frees the GEQ that was there.
    EXPECT_EQ(get("kPatchOutGEQSrc", 7), 0);

    constexpr int kImportTag = 0x1FFF;
    memory().MAPI_setValue(125, 0, 0, 9, kImportTag, 1);
    // By the rule above a 9 would mean insert 8, but a write with this tag must not move the other
    // half.
    EXPECT_EQ(get("kPatchInInsertInput", 8), 0);
}

TEST_F(ConsoleRules, TheEffectViewsShowAndChangeThePatches)
{
    set("kBackupEffectSrc/kEffectIn2", 6, 25);
    EXPECT_EQ(get("kPatchInEffectSrc/kEffectIn2", 6), 25);
    set("kBackupEffectSrc/kEffectIn2", 6, 81);
    EXPECT_EQ(get("kPatchInEffectSrc/kEffectIn2", 6), 0);
    set("kPatchOutEffectSrc/kEffectIn2", 6, 3);
    EXPECT_EQ(get("kBackupEffectSrc/kEffectIn2", 6), 3);

    // A destination is shown as index + 1: input 59 is 60. Once input 9 takes the same output 124,
    // the view shows the first of the two, 10.
    EXPECT_EQ(get("kBackupEffectDst/kEffectOut2", 1), 60);
    EXPECT_EQ(announcements("01kBackupEffectDst/kEffectOut2", [&] { set("kPatchInInput", 9, 124); }), 1);
    EXPECT_EQ(get("kBackupEffectDst/kEffectOut2", 1), 10);
    set("kBackupEffectDst/kEffectOut2", 1, 158);
    // Choosing a new destination withdraws the output from both inputs, not just from the one that
    // was shown.
    EXPECT_EQ(get("kPatchInInput", 9) | get("kPatchInInput", 59), 0);
    EXPECT_EQ(get("kPatchMonitorInsertInput", 1), 124);
    EXPECT_EQ(get("kBackupEffectDst/kEffectOut2", 1), 158);
}

TEST_F(ConsoleRules, SelectionsAndSafeLampsAreCoupled)
{
    set("kBackupKeySelect/kKeySelectSelCh", 0, 12);
    set("kBackupKeySelect/kKeySelectSelCh", 0, 70);
    // 70 is no input, so the input selection keeps the last one that was, 12.
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectIn"), 12);
    set("kBackupKeySelect/kKeySelectIn", 0, 13);
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectSelCh"), 13);
    set("kSetupRecallSafeDCA", 4, 1);
    EXPECT_EQ(get("kSceneRecallSafeDCA", 4), 1);
}

TEST_F(ConsoleRules, TheInputPatchLeadsToAHeadAmp)
{
    const auto phantom = cellOf(memory(), "kKW612/kKW612Phantom1");
    set("kSetupKW612", 5, 2);
    set("kSetupKW612", 3, 2);
    const struct {
        int port;
        const char* name; // null for no head amp
        int unit = 0;
    } cases[] = {{1, "kKW612/kKW612Phantom1", 9},
                 {56, "kKW612/kKW612Phantom8", 15},
                 {66, "kKW612/kKW612Phantom2", 3},
                 {0, nullptr},
                 {57, nullptr},
                 {121, nullptr}};
    // Ports 1 and 56 show the count of eight to a unit from unit 9 on: (56 - 1) / 8 = 6 with
    // remainder 7, which is Phantom8 of unit 15.
    for (const auto& [port, name, unit] : cases) {
        set("kPatchInInput", 7, port);
        EXPECT_EQ(memory().MAPI_setKW612FromInpatch(phantom.element, phantom.parameter, 7, 1) == S_OK, bool(name));
        // Starts as the opposite of the expected answer, so the call must really write it.
        bool noPort = name;
        IMemAPI::TSingleBaseAddress found;
        EXPECT_EQ(memory().MAPI_getKW612FromInpatch(phantom.element, phantom.parameter, 7, &noPort, &found, nullptr),
                  bool(name));
        EXPECT_EQ(noPort, !name) << port;
        EXPECT_EQ(found, name ? cellOf(memory(), name, unit) : IMemAPI::TSingleBaseAddress()) << port;
    }
}

TEST_F(ConsoleRules, AStepIsUndoneAndRedoneAsAWhole)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer.get());
    for (const int channel : {0, 1, 2})
        TParamInfoWriter({cellOf(memory(), "kStereoFader", channel), 823}, &stream);
    buffer->close();
    // release() gives up the ownership of the buffer, which was closed before and holds the old
    // values of three channels as one step.
    memory().MAPI_pushUndoObject(buffer.release());
    set("kStereoFader", 0, 100);
    set("kStereoFader", 2, 200);
    // An address that leads nowhere must not add a step; otherwise the first undo would find an
    // empty one.
    saveForUndo("00kNoSuchThing");

    EXPECT_EQ(memory().MAPI_performUndoRedo(false), S_OK);
    EXPECT_EQ(get("kStereoFader", 1) + get("kStereoFader", 2), 2 * 823);
    EXPECT_EQ(memory().MAPI_performUndoRedo(false), E_FAIL);
    EXPECT_EQ(memory().MAPI_performUndoRedo(true), S_OK);
    // 100 was written to channel 0 and reached channel 1 by mirroring. Redo has to bring that back
    // too.
    EXPECT_EQ(get("kStereoFader", 1), 100);
    EXPECT_EQ(get("kStereoFader", 2), 200);
}

TEST_F(ConsoleRules, TheLastHundredStepsAreKeptAndANewOneEndsRedo)
{
    for (int level = 1; level <= 105; ++level) {
        saveForUndo("00kInputFader");
        set("kInputFader", 0, level);
    }
    while (memory().MAPI_performUndoRedo(false) == S_OK) {
    }
    // Step n saves the level n - 1. Of 105 steps the last hundred remain, 6 to 105, and the oldest
    // of them restores level 5.
    EXPECT_EQ(get("kInputFader"), 5);
    saveForUndo("00kInputFader");
    // As the Edit menu asks.
    EXPECT_EQ(memory().MAPI_reservedA(true, nullptr), E_FAIL);
    // True asks about redo and false about undo: the step just saved can be undone, and the
    // hundred undone ones can no longer be redone.
    EXPECT_EQ(memory().MAPI_reservedA(false, nullptr), S_OK);
    EXPECT_EQ(memory().MAPI_performUndoRedo(true), E_FAIL);
}

} // namespace
