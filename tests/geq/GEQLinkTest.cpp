/*
 * Drives the linking of paired GEQ units through the link button and its dialog, and once through
 * HandOver without a window. A test queues its answers in DialogAnswers before the click that
 * raises the dialog, because the answer runs while that click is still in progress. The outcome is
 * then read back from the link element and the gains. Windows and labels count units from 1, while
 * the elements count channels from 0.
 */
#include "addons/common/HandOver.h"
#include "addons/vx9t_geq_addon/GEQEntries.h"
#include "tests/geq/GEQTest.h"

#include <QPushButton>

namespace {

// Both channels of a pair hold the same number, and 0 means unlinked. The expected number is the
// first channel halved plus one: channels 2 and 3 hold 2, channels 10 and 11 hold 6.
constexpr char kLink[] = "kGEQ/kGEQLink";

class GEQLinkTest : public GEQTest {
protected:
    /// Clicks a choice of the linking dialog.
    static std::function<void(QDialog&)> press(const char* button)
    {
        // The lambda keeps only the pointer and runs later, so the name must outlive this call;
        // string literals do.
        return [button](QDialog& dialog) {
            auto* choice = dialog.findChild<QPushButton*>(button);
            ASSERT_TRUE(choice) << button;
            QTest::mouseClick(choice, Qt::LeftButton);
        };
    }

    // Takes the zero-based channel of the pair's first unit, so GEQ3 and GEQ4 are links(2).
    std::pair<int, int> links(int first) { return {get(kLink, first), get(kLink, first + 1)}; }
};

TEST_F(GEQLinkTest, ALinkCopiesTheFirstUnitAndMirrorsItUntilItIsBroken)
{
    setGain(5, 2, 70);
    setGain(5, 3, -20);
    DialogAnswers user;
    QStringList labels;
    // The labels are read before the press, while the dialog is still open.
    user.then([&labels](QDialog& dialog) {
        for (const char* name : {"left2right_button", "right2left_button"})
            labels << dialog.findChild<QPushButton*>(name)->text();
        EXPECT_EQ(dialog.windowTitle(), "GEQ LINKING");
        press("left2right_button")(dialog);
    });
    openUnit(3);
    EXPECT_FALSE(lit("link_button"));
    click("link_button");
    EXPECT_EQ(labels, QStringList({"GEQ3 -> GEQ4", "GEQ4 -> GEQ3"}));
    EXPECT_EQ(links(2), std::pair(2, 2));
    EXPECT_EQ(gain(5, 3), 70);
    EXPECT_TRUE(waitUntil([&] { return lit("link_button"); }));
    // Set after linking, so only mirroring can bring it to channel 3.
    setGain(9, 2, 40);
    EXPECT_EQ(gain(9, 3), 40);

    user.click(QMessageBox::No);
    click("link_button");
    EXPECT_EQ(links(2), std::pair(2, 2));
    EXPECT_TRUE(lit("link_button"));
    user.click(QMessageBox::Yes);
    click("link_button");
    EXPECT_EQ(user.texts, QStringList({"Break Link? (GEQ3-GEQ4)", "Break Link? (GEQ3-GEQ4)"}));
    EXPECT_EQ(user.captions.last(), "CONFIRMATION");
    EXPECT_EQ(links(2), std::pair(0, 0));
    EXPECT_TRUE(waitUntil([&] { return !lit("link_button"); }));
}

TEST_F(GEQLinkTest, TheSecondUnitCanLeadOrBothStartAnew)
{
    setGain(1, 7, 30);
    DialogAnswers user;
    user.then(press("right2left_button"));
    openUnit(8);
    click("link_button");
    EXPECT_EQ(links(6), std::pair(4, 4));
    EXPECT_EQ(gain(1, 6), 30);

    // Moves both units off the values that the reset must bring back, so that neither passes
    // unchanged.
    for (const int unit : {10, 11}) {
        set("kGEQ/kGEQOn", unit, 1);
        set("kGEQ/kGEQLimitType", unit, 2);
        setGain(3, unit, -50);
    }
    user.then(press("resetBoth_button"));
    openUnit(11);
    click("link_button");
    EXPECT_EQ(links(10), std::pair(6, 6));
    for (const int unit : {10, 11}) {
        EXPECT_EQ(get("kGEQ/kGEQOn", unit), 0);
        EXPECT_EQ(get("kGEQ/kGEQLimitType", unit), 0);
        EXPECT_EQ(gain(3, unit), 0);
    }
}

TEST_F(GEQLinkTest, CancellingOrClosingTheWindowMeanwhileWritesNothing)
{
    setGain(2, 0, 20);
    DialogAnswers user;
    user.then(press("cancel_button"));
    openUnit(1);
    click("link_button");
    EXPECT_EQ(links(0), std::pair(0, 0));
    EXPECT_EQ(gain(2, 1), 0);

    // Afterwards m_window no longer points to a window, so only the elements and editors() are
    // consulted until openUnit replaces it.
    user.then([this](QDialog&) { services().CloseEditorWindow(m_window); });
    click("link_button");
    EXPECT_EQ(links(0), std::pair(0, 0));
    EXPECT_TRUE(editors().isEmpty());

    set(kLink, 4, 3);
    set(kLink, 5, 3);
    user.then([this](QDialog&) { services().CloseEditorWindow(m_window); });
    openUnit(6);
    click("link_button");
    EXPECT_EQ(links(4), std::pair(3, 3));
    EXPECT_TRUE(editors().isEmpty());
}

TEST_F(GEQLinkTest, ADialogHandedOutAgainBeforeItIsGoneNamesItsNewPair)
{
    DialogAnswers user;
    QList<QDialog*> dialogs;
    QStringList labels;
    const auto cancel = [&](QDialog& dialog) {
        dialogs << &dialog;
        for (const char* name : {"left2right_button", "right2left_button"})
            labels << dialog.findChild<QPushButton*>(name)->text();
        press("cancel_button")(dialog);
    };
    user.then(cancel).then(cancel);
    // Within one turn of the event loop, which has not yet deleted the first run's dialog.
    bool done = false;
    QTimer::singleShot(0, [&] {
        // Channel 3 is the second of its pair, yet the labels must still begin with GEQ3.
        for (const int unit : {0, 3})
            HandOver::execute(services(), AddOnIds::kGEQAddOn, GEQEntries::kLinking, {{"channel", unit}}, nullptr);
        done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0], dialogs[1]);
    EXPECT_EQ(labels, QStringList({"GEQ1 -> GEQ2", "GEQ2 -> GEQ1", "GEQ3 -> GEQ4", "GEQ4 -> GEQ3"}));
}

} // namespace
