/*
 * Clicks the pair buttons of the channel view and checks the dialogs they raise and what the two
 * channels hold afterwards. Channels count from 0, so indexes 4 and 5 are CH 5 and CH 6, and SetUp
 * selects CH 5. A test first queues its answer in m_user and then calls clickPair, during which
 * the dialog opens and is answered. An unpaired channel brings the dialog with the four choices, a
 * paired one a Yes/No question.
 */
#include "tests/support/Pictures.h"
#include "tests/sync/SyncTest.h"
#include "widgets/controls/COnOffButton.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

class PairingTest : public SyncTest {
protected:
    static constexpr char kPair[] = "kInputPair/kPair";
    static constexpr char kEqGain[] = "kInputEQ/kEQ2G";

    void SetUp() override
    {
        SyncTest::SetUp();
        services().CloseEditorWindow(nullptr);
        m_view = choose("Windows/Selected Channel/Main View");
        ASSERT_TRUE(m_view);
        // CH 5
        set("kBackupKeySelect/kKeySelectSelCh", 0, 4);
    }

    void clickPair(const char* button = "pair_button")
    {
        auto* pair = m_view->findChild<COnOffButton*>(button);
        ASSERT_TRUE(pair) << button;
        QTest::mouseClick(pair, Qt::LeftButton, {}, pair->rect().center());
        // The button takes no further click until this one has ended, and several tests click it
        // again at once.
        EXPECT_TRUE(waitUntil([pair] { return !pair->isClicked(); }));
        settle();
    }

    /// The texts of the dialog's buttons, top to bottom, then clicks the one with that text.
    static std::function<void(QDialog&)> choose(QStringList* texts, const QString& choice)
    {
        // The pointer to the list is copied, not the list, so the caller's list has to live until
        // the dialog has been answered.
        return [=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "CHANNEL PAIRING");
            EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), "Make Pair?");
            EXPECT_GE(dialog.width(), 287);
            EXPECT_GE(dialog.height(), 137);
            savePicture(dialog, "pairing");
            // The tests find the texts by position in this order: 0 is the first channel leading,
            // 1 the second.
            for (const char* name : {"left2right_button", "right2left_button", "resetBoth_button", "cancel_button"})
                texts->append(dialog.findChild<QPushButton*>(name)->text());
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                // The choice is found by its visible text, so a button whose label and effect
                // disagree makes the test fail.
                if (button->text() == choice)
                    return QTest::mouseClick(button, Qt::LeftButton);
            }
            ADD_FAILURE() << "No button " << qPrintable(choice);
            // Closes the dialog even without a match, so that the test ends with a failure instead
            // of waiting for an answer.
            dialog.reject();
        };
    }
    using SyncTest::choose;

    QString nameOf(int index, int pairedNumbering)
    {
        QString name;
        memory().MAPI_valueToText(index, 23, &name, nullptr, index, pairedNumbering, 0, 0);
        return name;
    }

    QWidget* m_view = nullptr;
    DialogAnswers m_user;
};

TEST_F(PairingTest, APairIsMadeFromTheFirstChannelAndBrokenAfterAQuestion)
{
    set(kFader, 4, 512);
    set(kEqGain, 4, 60);
    QStringList texts;
    m_user.then(choose(&texts, "CH 5 -> CH 6"));
    clickPair();
    EXPECT_EQ(texts, QStringList({"CH 5 -> CH 6", "CH 6 -> CH 5", "Reset Both", "Cancel"}));
    EXPECT_EQ(get(kFader, 5), 512);
    EXPECT_EQ(get(kEqGain, 5), 60);
    EXPECT_EQ(get(kPair, 4), 1);
    EXPECT_EQ(get(kPair, 5), 1);
    EXPECT_TRUE(m_view->findChild<COnOffButton*>("pair_button")->isOn());
    // A new pair cannot be taken back step by step.
    EXPECT_EQ(memory().MAPI_performUndoRedo(false), E_FAIL);

    // The same button now asks for confirmation, and No has to leave the pair as it is.
    m_user.click(QMessageBox::No);
    clickPair();
    EXPECT_EQ(m_user.texts.takeLast(), "Break Pair? (CH 5-CH 6)");
    EXPECT_EQ(m_user.captions.takeLast(), "CONFIRMATION");
    EXPECT_EQ(get(kPair, 5), 1);

    m_user.click(QMessageBox::Yes);
    clickPair();
    EXPECT_EQ(get(kPair, 4), 0);
    EXPECT_EQ(get(kPair, 5), 0);
}

TEST_F(PairingTest, TheSecondChannelCanLeadOrBothStartAfresh)
{
    // Where the console's reset leaves a fader.
    constexpr int kResetFader = 0;
    // The second number is what both faders end at: with CH 6 leading, its 300 replaces the 500 of
    // CH 5.
    const std::tuple<const char*, int> cases[] = {{"CH 6 -> CH 5", 300}, {"Reset Both", kResetFader}};
    for (const auto& [choice, both] : cases) {
        SCOPED_TRACE(choice);
        set(kFader, 4, 500);
        set(kFader, 5, 300);
        QStringList texts;
        m_user.then(choose(&texts, choice));
        clickPair();
        EXPECT_EQ(get(kFader, 4), both);
        EXPECT_EQ(get(kFader, 5), both);
        EXPECT_EQ(get(kPair, 4) + get(kPair, 5), 2);
        // The pair is broken again so that the next round meets the pairing dialog and not this
        // question.
        m_user.click(QMessageBox::Yes);
        clickPair();
    }
}

TEST_F(PairingTest, CancelChangesNothing)
{
    set(kFader, 4, 512);
    QStringList texts;
    m_user.then(choose(&texts, "Cancel"));
    clickPair();
    EXPECT_EQ(get(kPair, 4), 0);
    EXPECT_NE(get(kFader, 5), 512);
}

TEST_F(PairingTest, SendPairsAndThePairedNumberingNameTheirChannels)
{
    QStringList texts;
    m_user.then(choose(&texts, "Cancel"));
    clickPair("pair_button_2");
    EXPECT_EQ(texts.value(0), "MIX 1 -> MIX 2");

    set("kSetupPairMode/kPairMode", 0, 1);
    // The answer appends to the list, so without this value(1) would still be a text of the first
    // dialog.
    texts.clear();
    m_user.then(choose(&texts, "Cancel"));
    clickPair();
    // If both numberings gave the same name, the next check would pass without the pair mode
    // having any effect.
    ASSERT_NE(nameOf(5, 1), nameOf(5, 0));
    EXPECT_EQ(texts.value(1), QString("%1 -> %2").arg(nameOf(5, 1), nameOf(4, 1)));
}

} // namespace
