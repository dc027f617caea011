/*
 * Checks the question a patch window asks when a click would take a port that is already in use,
 * with the confirmation of every change switched off. The first test puts a patch into memory,
 * answers No and expects both the old patch and the clicked cell to stay as they were. The second
 * answers Yes, follows the port from the output side to the input side, and then removes the patch
 * unasked.
 */
#include "tests/patch/PatchTest.h"

namespace {

class PatchQuestionTest : public PatchTest {};

TEST_F(PatchQuestionTest, APortInUseAsksAndNoChangesNothing)
{
    struct Case {
        const char* item;
        int matrix;
        const char* setUp; ///< what takes the port, before the click
        int setUpChannel;
        int setUpValue;
        int column;
        int row;
        const char* question;
        const char* cell; ///< what the click would write
        int cellChannel;
    };
    // Columns and rows count from 0. In the first case the slot output holds 94, shown as INS CH
    // 2, and the click on row 4 asks for INS CH 5.
    const Case kCases[] = {
        {"Input Insert Patch", 0, "kPatchInSlotOutSrc/kSlotOut1", 0, 94, 0, 4,
         "Change Patch?\n[S1-1] : INS CH 2 -> INS CH 5", "kPatchInSlotOutSrc/kSlotOut1", 0},
        {"Input Insert Patch", 1, "kPatchInGEQSrc/kGEQIn", 2, 9, 138, 5,
         "Change Patch?\n[INS CH 6] : NONE -> GEQ3\n\nGEQ3 Already Patched to INS CH 9", "kPatchInInsertInput/kPatchIn",
         5},
        {"Input Insert Patch", 0, "kPatchInInsertInput/kPatchIn", 6, 2, 83, 6,
         "Change Patch?\n[GEQ4] : NONE -> INS CH 7\n\nAD 2 Already Patched to INS CH 7", "kPatchInGEQSrc/kGEQIn", 3},
        {"Output Insert Patch", 0, "kPatchMonitorInsertInput/kPatchIn", 1, 5, 82, 37,
         "Change Patch?\n[GEQ3] : NONE -> INS MON R\n\nAD 5 Already Patched to INS MON R", "kPatchOutGEQSrc/kGEQIn", 2},
        {"Direct Out Patch", 0, "kPatchOutSlotOutSrc/kSlotOut2", 0, 1, 1, 9,
         "Change Patch?\n[S1-2] : MIX 1 -> DIR CH10", "kPatchInSlotOutSrc/kSlotOut2", 0},
        {"Output Patch", 0, "kPatchOutSlotOutSrc/kSlotOut3", 1, 1, 18, 38, "Change Patch?\n[S2-3] : MIX 1 -> MONITOR C",
         "kPatchOutSlotOutSrc/kSlotOut3", 1},
    };
    confirm(false, true);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.question);
        services().CloseEditorWindow(nullptr);
        set(test.setUp, test.setUpChannel, test.setUpValue);
        CGrid& grid = PatchTest::grid(open(test.item), test.matrix);
        const int before = get(test.cell, test.cellChannel);
        // The answer has to be ready before the click, because the question comes up while the
        // click is handled.
        user.click(QMessageBox::No);
        clickCell(grid, test.column, test.row);
        // QList::value() gives an empty text for an index out of range, so a question that was not
        // asked fails the comparison instead of crashing.
        EXPECT_EQ(user.texts.value(user.texts.size() - 1), test.question);
        EXPECT_EQ(get(test.cell, test.cellChannel), before);
        EXPECT_EQ(get(test.setUp, test.setUpChannel), test.setUpValue);
        set(test.setUp, test.setUpChannel, 0);
    }
}

TEST_F(PatchQuestionTest, RemovingAPatchAsksNothingAndAYesMovesThePortToTheOtherSide)
{
    confirm(false, true);
    constexpr char kSlotOutput2[] = "kPatchOutSlotOutSrc/kSlotOut2";
    set(kSlotOutput2, 0, 1);
    CGrid& outputs = grid(open("Output Patch"));
    EXPECT_TRUE(showsBall(outputs, 1, 0));

    CGrid& directOuts = grid(open("Direct Out Patch"));
    user.click(QMessageBox::Yes);
    clickCell(directOuts, 1, 9);
    // Row 9 is CH10, stored as 46 on the input side. The output side drops to 0, and its window,
    // still open, loses the ball.
    EXPECT_EQ(get("kPatchInSlotOutSrc/kSlotOut2", 0), 46);
    EXPECT_EQ(get(kSlotOutput2, 0), 0);
    EXPECT_FALSE(showsBall(outputs, 1, 0));

    // The lit cell: no question, which the answers would notice.
    clickCell(directOuts, 1, 9);
    EXPECT_EQ(get("kPatchInSlotOutSrc/kSlotOut2", 0), 0);
    EXPECT_EQ(user.texts.size(), 1);
}

} // namespace
