/*
 * Checks the row headers beside the patch grids: their names, their labels and the light that
 * follows the cursor. Names are typed as a user would and compared with the packed word in memory.
 * Labels are read from windows that are already open, so a mode change has to reach them without
 * reopening.
 */
#include "tests/patch/PatchTest.h"

namespace {

constexpr char kShortName[] = "kNameInputChannel/kNameShort";

class PatchRowTest : public PatchTest {
protected:
    // Selecting everything first makes the typed text replace the old name. The end key decides
    // its fate: Return stores it, Escape brings the stored name back.
    void type(CNameEditor& editor, const QString& text, Qt::Key end)
    {
        QTest::mouseClick(&editor, Qt::LeftButton);
        editor.selectAll();
        QTest::keyClicks(&editor, text);
        QTest::keyClick(&editor, end);
        settle();
    }

    // Packs four characters with the first in the highest byte, so "Kick" becomes 0x4B69636B. The
    // array type accepts only literals of exactly four characters, and the uint8_t casts keep a
    // character above 127 from spreading its sign into the other bytes.
    static int word(const char (&name)[5])
    {
        return int(uint32_t(uint8_t(name[0])) << 24 | uint8_t(name[1]) << 16 | uint8_t(name[2]) << 8 |
                   uint8_t(name[3]));
    }
};

TEST_F(PatchRowTest, ARenamedRowReachesTheConsoleAndEscapeShowsTheStoredName)
{
    QWidget& window = open("Input Insert Patch");
    CNameEditor& editor = nameEditor(window, 2);
    type(editor, "Kick", Qt::Key_Return);
    EXPECT_EQ(get(kShortName, 2), word("Kick"));

    QWidget* selected = choose("Windows/Selected Channel/Main View");
    set("kBackupKeySelect/kKeySelectSelCh", 0, 2);
    EXPECT_EQ(selected->findChild<CNameEditor*>("customname_display")->text(), "Kick");

    type(editor, "Snar", Qt::Key_Escape);
    EXPECT_EQ(editor.text(), "Kick");
    EXPECT_EQ(get(kShortName, 2), word("Kick"));
}

TEST_F(PatchRowTest, ThePairModeRelabelsTheInputRowsOfEveryWindow)
{
    QWidget& inputs = open("Input Patch");
    QWidget& directOuts = open("Direct Out Patch");
    QWidget& outputs = open("Output Patch");
    set("kSetupPairMode/kPairMode", 0, 1);
    settle();
    // In pair mode 1 the rows alternate between channels 24 apart: row 0 is CH 1, row 1 is CH25
    // and row 2 is CH 2.
    for (QWidget* window : {&inputs, &directOuts}) {
        EXPECT_EQ(rowLabel(*window, 0).text(), "CH 1");
        EXPECT_EQ(rowLabel(*window, 1).text(), "CH25");
        EXPECT_EQ(rowLabel(*window, 2).text(), "CH 2");
    }
    // The output rows keep their order in either mode.
    EXPECT_EQ(rowLabel(outputs, 1).text(), "MIX 2");

    set("kSetupPairMode/kPairMode", 0, 0);
    settle();
    EXPECT_EQ(rowLabel(inputs, 1).text(), "CH 2");
}

TEST_F(PatchRowTest, OutputRowsHaveFixedLabelsAndOnlyTheBusesHaveNames)
{
    QWidget& window = open("Output Patch");
    const std::pair<int, const char*> kLabels[] = {{8, "MIX 9"},      {9, "MIX10"},     {23, "MIX24"},
                                                   {24, "MTRX 1"},    {32, "ST AL"},    {35, "ST BR"},
                                                   {36, "MONITOR L"}, {39, "TALKBACK"}, {40, "OSC"}};
    for (const auto& [row, label] : kLabels)
        EXPECT_EQ(rowLabel(window, row).text(), label);
    EXPECT_EQ(rowLabel(window, 35).palette().color(QPalette::WindowText), QColor(255, 150, 0));
    EXPECT_EQ(rowLabel(window, 36).palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Row 35 is the last bus and its name can be edited, up to the four characters that word()
    // packs; the monitor, talkback and oscillator rows after it are read-only.
    EXPECT_FALSE(nameEditor(window, 35).isReadOnly());
    EXPECT_EQ(nameEditor(window, 35).maxLength(), 4);
    for (const int row : {36, 39, 40})
        EXPECT_TRUE(nameEditor(window, row).isReadOnly()) << row;
}

TEST_F(PatchRowTest, TheCursorLightsItsRowOnly)
{
    QWidget& window = open("Direct Out Patch");
    CGrid& grid = PatchTest::grid(window);
    // The keys walk the cursor of a window that has just opened.
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(isLit(window, 1));
    // No button is held: moving the mouse is enough to take the cursor from the row the keys had
    // reached.
    moveMouse(grid, centre(grid, 3, 5), Qt::NoButton);
    EXPECT_TRUE(isLit(window, 5));
    moveMouse(grid, centre(grid, 3, 6), Qt::NoButton);
    EXPECT_FALSE(isLit(window, 5));
    EXPECT_TRUE(isLit(window, 6));
}

} // namespace
