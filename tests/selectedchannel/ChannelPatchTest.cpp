/*
 * Patches channels to ports through the popups of the selected channel view and checks the
 * question asked, the cell written and the text shown afterwards. Two preferences decide when a
 * question comes, so each test sets them first. The answer is prepared before the pick, because
 * the question appears while the pick is still running.
 */
#include "interfaces/IPrefsQuery.h"
#include "tests/selectedchannel/SelectedChannelTest.h"

namespace {

class ChannelPatchTest : public SelectedChannelTest {
protected:
    // The first preference asks at every change of patch, the second when the port is already
    // taken.
    void confirm(bool everyChange, bool portInUse)
    {
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, int(everyChange));
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchInUse, int(portInUse));
    }

    DialogAnswers user;
};

TEST_F(ChannelPatchTest, TakingAnotherMixsPortNamesItAndNeedsAYes)
{
    constexpr char kPort[] = "kPatchOutSlotOutSrc/kSlotOut3";
    confirm(false, true);
    select(kMix1);
    // No answer is prepared: the port is free and not every change is to be confirmed.
    pick("csOutPatchPopup", "S2-3");
    EXPECT_EQ(get(kPort, 1), 1);

    select(kMix1 + 1);
    user.click(QMessageBox::No);
    pick("csOutPatchPopup", "S2-3");
    EXPECT_EQ(user.texts.last(), "Change Patch?\n[MIX 2] : NONE -> S2-3\n\nMIX 1 Already Patched to S2-3\n\n"
                                 "Cancel the Existing MIX 2 Output Patch.");
    // After a No the port keeps mix 1, and the popup falls back to NONE instead of showing the
    // port that was picked.
    EXPECT_EQ(get(kPort, 1), 1);
    EXPECT_EQ(text("csOutPatchPopup"), "NONE");

    user.click(QMessageBox::Yes);
    pick("csOutPatchPopup", "S2-3");
    // The cell belongs to the port and holds one source, so writing mix 2 takes the port away from
    // mix 1.
    EXPECT_EQ(get(kPort, 1), 2);
    select(kMix1);
    EXPECT_EQ(text("csOutPatchPopup"), "NONE");
}

TEST_F(ChannelPatchTest, EveryPopupAsksItsOwnQuestionAndWritesItsOwnCell)
{
    struct Patch {
        int channel;
        const char* popup;
        const char* port;
        const char* question;
        const char* cell;
        // For an input patch this is the channel, and the value stands for the port. For patches
        // kept at the port it is the port and the value stands for the source: 2D3R is cell 5.
        int cellChannel;
        int value;
    };
    // The order of the rows matters: the mix row expects GEQ2 to be taken by CH 3, which the row
    // before it has done.
    constexpr Patch kPatches[] = {
        {2, "csInPatchPopup", "2A1L", "[CH 3] : AD 3 -> 2A1L", "kPatchInInput/kPatchIn", 2, 155},
        {2, "faderDirectPopup", "2D1R", "[DIR CH 3] : NONE -> 2D1R\n\nCancel the Existing DIR CH 3 Patch.",
         "kPatchInD2trSrc/kD2trOut", 1, 39},
        {2, "insertOutInPopup", "GEQ2", "[INS CH 3] : NONE -> GEQ2\n\nCancel the Existing INS CH 3 Patch.",
         "kPatchInGEQSrc/kGEQIn", 1, 3},
        {kMix1, "insertInPopup", "GEQ2", "[INS MIX 1] : NONE -> GEQ2\n\nGEQ2 Already Patched to INS CH 3",
         "kPatchOutInsertInput/kPatchIn", 0, 138},
        {kMatrix1, "insertOutOutPopup", "FX2R", "[INS MTRX 1] : NONE -> FX2R\n\nCancel the Existing INS MTRX 1 Patch.",
         "kPatchOutEffectSrc/kEffectIn2", 1, 105},
        {kStereoA, "csOutPatch2Popup", "2D3R", "[ST AL] : NONE -> 2D3R\n\nCancel the Existing ST AL Output Patch.",
         "kPatchOutD2trSrc/kD2trOut", 5, 33},
    };
    confirm(true, false);
    for (const Patch& patch : kPatches) {
        SCOPED_TRACE(patch.popup);
        select(patch.channel);
        user.click(QMessageBox::Yes);
        pick(patch.popup, patch.port);
        EXPECT_EQ(user.texts.last(), QString("Change Patch?\n") + patch.question);
        EXPECT_EQ(get(patch.cell, patch.cellChannel), patch.value);
        EXPECT_EQ(text(patch.popup), patch.port);
    }
}

TEST_F(ChannelPatchTest, APickLeavesOnePortAndBrowsingLeavesAllOfThem)
{
    confirm(false, false);
    set("kPatchOutSlotOutSrc/kSlotOut1", 0, 1);
    set("kPatchOutD2trSrc/kD2trOut", 3, 1);
    // Going to a matrix and back fills the popup anew each time, which must not write to the
    // ports. The popup shows one port even though mix 1 has two.
    for (const int channel : {kMix1, kMatrix1, kMix1})
        select(channel);
    EXPECT_EQ(text("csOutPatchPopup"), "S1-1");
    EXPECT_EQ(get("kPatchOutD2trSrc/kD2trOut", 3), 1);

    set("kPatchOutSlotOutSrc/kSlotOut1", 0, 0);
    // With the first port cleared, the popup shows the remaining one, cell 3 of the 2TR outputs.
    EXPECT_EQ(text("csOutPatchPopup"), "2D2R");
    pick("csOutPatchPopup", "FX1L");
    // The pick clears the port that the mix still had and writes the new one, which leaves the mix
    // with a single port.
    EXPECT_EQ(get("kPatchOutD2trSrc/kD2trOut", 3), 0);
    EXPECT_EQ(get("kPatchOutEffectSrc/kEffectIn1", 0), 1);
}

TEST_F(ChannelPatchTest, AYesDoesNotCarryOverToAChannelSelectedMeanwhile)
{
    confirm(true, false);
    // Changes the selection while the question is still open and then answers Yes. Neither the
    // channel asked about nor the one now shown may be patched, so both keep their values.
    user.then([this](QDialog& question) {
        select(1);
        static_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    pick("csInPatchPopup", "AD 9");
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 0), 1);
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 1), 2);
}

} // namespace
