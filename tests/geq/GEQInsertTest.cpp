/*
 * Tests the insert popup of the GEQ window against the two patch values behind it, one for an
 * input and one for an output. The fixture names a mix and a channel, selects one unit and opens
 * its window; the tests then pick points in the popup or write to the console directly, and
 * compare the patches, the name field and the questions asked. The window follows the console with
 * a delay, so its contents are waited for, while the patches are read at once.
 */
#include "interfaces/IPrefsQuery.h"
#include "memapi/MemoryAccess.h"
#include "memapi/ValueTable.h"
#include "tests/geq/GEQTest.h"
#include "widgets/controls/CNameEditor.h"

#include <QSignalSpy>

namespace {

constexpr char kInPatch[] = "kPatchInGEQSrc/kGEQIn";
constexpr char kOutPatch[] = "kPatchOutGEQSrc/kGEQIn";
// Counted from zero, so the questions call this unit GEQ6.
constexpr int kUnit = 5;

// Packs four characters into one number, the first in the highest byte: "MX04" gives 0x4D583034.
// The array type takes exactly four characters and their terminator, so a literal of another
// length does not compile.
constexpr int word(const char (&name)[5])
{
    return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3];
}

class GEQInsertTest : public GEQTest {
protected:
    void SetUp() override
    {
        GEQTest::SetUp();
        set("kNameMixModule/kNameShort", 3, word("MX04"));
        set("kNameInputChannel/kNameShort", 29, word("KICK"));
        set(kSelection, 0, kUnit);
        // Picks go through without a question by default; a test that expects one turns the
        // preference on itself.
        confirm(false);
        openActiveUnit();
    }

    /// Only when the insert takes something away, or never.
    void confirm(bool inUse)
    {
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, 0);
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchInUse, int(inUse));
    }

    // The input half comes first, then the output half; 0 means that nothing is patched there.
    std::pair<int, int> patches() { return {get(kInPatch, kUnit), get(kOutPatch, kUnit)}; }
    CNameEditor& name() { return find<CNameEditor>("insertName"); }
    QColor nameColour() { return name().palette().color(QPalette::Text); }
};

TEST_F(GEQInsertTest, AnInputOrAnOutputIsWrittenToItsOwnHalfAndNamed)
{
    EXPECT_FALSE(name().isVisible());
    pick("insert", 60);
    EXPECT_EQ(patches(), std::pair(0, 60));
    EXPECT_TRUE(waitUntil([&] { return name().isVisible() && name().text() == "MX04"; }));
    EXPECT_EQ(nameColour(), QColor(255, 165, 165));
    EXPECT_EQ(find<CPopup>("insert").buttonTextColor(), QColor(255, 150, 0));

    pick("insert", 30);
    // The pick must also clear the 60 in the output half, or the unit would be patched to both.
    EXPECT_EQ(patches(), std::pair(30, 0));
    EXPECT_TRUE(waitUntil([&] { return name().text() == "KICK"; }));
    EXPECT_EQ(nameColour(), QColor(0, 255, 0));
    EXPECT_EQ(find<CPopup>("insert").buttonTextColor(), QColor(165, 207, 211));

    pick("insert", 0);
    EXPECT_EQ(patches(), std::pair(0, 0));
    EXPECT_TRUE(waitUntil([&] { return !name().isVisible(); }));
}

TEST_F(GEQInsertTest, TheInsertPointIsNumberedByThePairModeAndStaysWhereItIs)
{
    constexpr int kPoint = 30;
    auto& popup = find<CPopup>("insert");
    pick("insert", kPoint);
    // From here on, a patch change made by the pair mode would raise a question, which the last
    // check would find in the recorded texts.
    memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, 1);
    DialogAnswers user;
    for (const int pairMode : {1, 0}) {
        set("kSetupPairMode/kPairMode", 0, pairMode);
        QString shown;
        // The expected text comes from the console's own table, so the test need not know how
        // either mode numbers the point.
        memory().MAPI_valueToText(kUnit, Table::GeqSources, &shown, nullptr, kPoint, 0, 0, 0);
        EXPECT_TRUE(waitUntil([&] { return popup.text() == shown; }))
            << pairMode << ": " << qPrintable(popup.text()) << " for " << qPrintable(shown);
        EXPECT_EQ(patches(), std::pair(kPoint, 0));
    }
    EXPECT_TRUE(user.texts.isEmpty()) << "nothing moved, so nothing was asked";
}

TEST_F(GEQInsertTest, ABurstOfPatchChangesMovesThePopupOnce)
{
    auto& popup = find<CPopup>("insert");
    // Connected before the burst, so that a move to 10 or 11 on the way to 12 would be counted
    // too.
    const QSignalSpy moves(&popup, qOverload<int>(&CPopup::selectionChanged));
    for (const int point : {10, 11, 12})
        memory().MAPI_setValue(cellOf(memory(), kInPatch, kUnit).element, 0, kUnit, point,
                               memory().MAPI_changeTag(nullptr), 1);
    settle();
    EXPECT_TRUE(waitUntil([&] { return popup.currentSelection() == 12; }));
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(patches(), std::pair(12, 0));
}

TEST_F(GEQInsertTest, MovingAnInsertAsksWhenAskedToButRemovingItDoesNot)
{
    pick("insert", 30);
    confirm(true);
    DialogAnswers user;
    user.click(QMessageBox::No);
    pick("insert", 60);
    ASSERT_EQ(user.texts.size(), 1);
    EXPECT_TRUE(user.texts[0].startsWith("Change Patch?\n[GEQ6] : ")) << qPrintable(user.texts[0]);
    // The answer was No, so the unit must still have its old input, with nothing written to the
    // output half.
    EXPECT_EQ(patches(), std::pair(30, 0));

    pick("insert", 0);
    // Still the one question from the move: taking the insert out added none.
    EXPECT_EQ(user.texts.size(), 1);
    EXPECT_EQ(patches(), std::pair(0, 0));
}

TEST_F(GEQInsertTest, TakingAPointThatAnotherUnitReturnsToNamesThatUnit)
{
    set(kInPatch, 0, 30);
    // Insert point 30 belongs to the channel with index 29. The port patched to that channel's
    // insert input is the one the question must name, so it has to be there.
    const int holder = get("kPatchInInsertInput/kPatchIn", 29);
    ASSERT_GT(holder, 0);
    confirm(true);
    DialogAnswers user;
    user.click(QMessageBox::Yes);
    pick("insert", 30);

    const QString point = valueText(memory(), Table::GeqSources, 30);
    // The unit had no insert, so the old point is the text of value 0. The last part is the
    // point's text with "IN " put in after its fourth character: a text ABCDEF would become ABCDIN
    // EF.
    const QString expected = QString("Change Patch?\n[GEQ6] : %1 -> %2\n\n%3 Already Patched to %4")
                                 .arg(valueText(memory(), Table::GeqSources, 0), point,
                                      valueText(memory(), Table::InputPorts, holder), QString(point).insert(4, "IN "));
    EXPECT_EQ(user.texts, QStringList{expected});
    EXPECT_EQ(patches(), std::pair(30, 0));
}

} // namespace
