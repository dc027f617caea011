#include "addons/common/HandOver.h"
#include "interfaces/IPrefsQuery.h"
#include "tests/support/Pictures.h"
#include "tests/sync/SyncTest.h"
#include "widgets/controls/COnOffButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

using State = SimulatedDesk::State;

class SynchronizeTest : public SyncTest {
protected:
    static constexpr int kDeskValue = 300;
    static constexpr int kEdited = 700;

    /// Offline, the fader is moved; then the Sync window's button goes online again, which copies nothing.
    void editOffline()
    {
        desk().setValue(fader(0), kDeskValue);
        ASSERT_TRUE(waitUntil([this] { return get(kFader) == kDeskValue; }));
        choose(kOfflineEdit);
        set(kFader, 0, kEdited);
        QWidget* sync = choose("Windows/Sync");
        ASSERT_TRUE(sync);
        press(*sync, "online_offline_button");
        // The button takes no new click for a moment.
        auto* online = sync->findChild<COnOffButton*>("online_offline_button");
        EXPECT_TRUE(waitUntil([online] { return !online->isClicked(); }));
        waitUntilOnline();
        EXPECT_EQ(desk().value(fader(0)), kDeskValue);
    }

    int preference(int id) { return memory().MAPI_prefs()->GetPreference(id).toInt(); }

    static QProgressDialog* progressWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(window))
                return progress;
        }
        return nullptr;
    }

    /// Calls `look` with the progress window whenever the event loop runs during a transfer, until it answers true.
    void watchProgress(std::function<bool(QProgressDialog&)> look)
    {
        m_watch.callOnTimeout([this, look = std::move(look)] {
            QProgressDialog* progress = progressWindow();
            if (progress && progress->isVisible() && look(*progress))
                m_watch.stop();
        });
        m_watch.start(1);
    }

    /// Answers the question about unsaved changes with No, if it comes, and chooses the show.
    std::function<void(QDialog&)> openShow(const QString& path)
    {
        return [this, path](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                m_user.chooseFile(path);
                return QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            }
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            dialog.accept();
        };
    }

    DialogAnswers m_user;
    QTimer m_watch;
};

TEST_F(SynchronizeTest, TheConsoleGivesBackOrTakesOverWhatWasEditedOffline)
{
    editOffline();
    m_user.then(synchronize("console2pc_item"));
    choose(kResynchronize);
    EXPECT_TRUE(waitUntil([this] { return get(kFader) == kDeskValue; }));

    editOffline();
    m_user.then([](QDialog& dialog) {
        // Exactly one direction is lit, and OK runs the one that is.
        auto* console2pc = dialog.findChild<QRadioButton*>("console2pc_item");
        auto* pc2console = dialog.findChild<QRadioButton*>("pc2console_item");
        for (QRadioButton* direction : {pc2console, console2pc, pc2console}) {
            press(dialog, qPrintable(direction->objectName()));
            EXPECT_TRUE(direction->isChecked());
            EXPECT_NE(console2pc->isChecked(), pc2console->isChecked());
        }
        press(dialog, "ok_item");
    });
    choose(kResynchronize);
    settle();
    EXPECT_EQ(get(kFader), kEdited);
    EXPECT_EQ(desk().value(fader(0)), kEdited);
    EXPECT_EQ(preference(PrefSyncToConsole), 1);

    m_user.then([](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("pc2console_item")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("allLibs_item")->isChecked());
        auto* fastSync = dialog.findChild<QCheckBox*>("fastsync_item");
        // No codec answers here; the choice is kept all the same.
        EXPECT_FALSE(fastSync->isEnabled());
        EXPECT_TRUE(fastSync->isChecked());
        EXPECT_GE(dialog.width(), 313);
        EXPECT_GE(dialog.height(), 105);
        press(dialog, "cancel_item");
    });
    choose(kResynchronize);
}

TEST_F(SynchronizeTest, CancelAtTheQuestionTransfersAndStoresNothing)
{
    editOffline();
    m_user.then(synchronize("pc2console_item", "cancel_item"));
    choose(kResynchronize);
    settle();
    EXPECT_EQ(get(kFader), kEdited);
    EXPECT_EQ(desk().value(fader(0)), kDeskValue);
    EXPECT_EQ(preference(PrefSyncToConsole), 0);
}

TEST_F(SynchronizeTest, TheProgressWindowCountsTheElementsUntilStop)
{
    slowDesk();
    QString caption;
    QString stoppedAt;
    int updatesAfterStop = 0;
    watchProgress([&](QProgressDialog& progress) {
        if (stoppedAt.isEmpty() && progress.value() >= 2) {
            caption = progress.windowTitle();
            savePicture(progress, "synchronisation-progress");
            EXPECT_GT(progress.maximum(), progress.value());
            EXPECT_EQ(progress.width(), 432);
            EXPECT_FALSE(progress.findChild<QLabel*>()->text().isEmpty());
            stoppedAt = progress.labelText() + QString::number(progress.value());
            QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        } else if (!stoppedAt.isEmpty()) {
            updatesAfterStop += progress.labelText() + QString::number(progress.value()) != stoppedAt;
        }
        return false;
    });
    m_user.then(synchronize("console2pc_item"));
    choose(kResynchronize);
    // Stop is no failure, so no message came.
    EXPECT_EQ(caption, "VX9T - Synchronization (console->pc)");
    EXPECT_FALSE(stoppedAt.isEmpty());
    EXPECT_EQ(updatesAfterStop, 0);
}

TEST_F(SynchronizeTest, AnOpenerThatChoosesAPartRunsWithoutTheQuestion)
{
    slowDesk();
    QString caption;
    watchProgress([&](QProgressDialog& progress) {
        caption = progress.windowTitle();
        QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        return true;
    });
    EXPECT_TRUE(HandOver::execute(services(), AddOnIds::kSurroundAddOn, kSynchronizeDialog,
                                  {{"recall_selective", 5}, {"recall_upload", true}}, &window()));
    EXPECT_EQ(caption, "VX9T - Partial Synchronization (pc->console)");
}

TEST_F(SynchronizeTest, FailuresSayWhy)
{
    // The code as a 32-bit word, so that a negative one reads as it is written everywhere else.
    const auto expectMessage = [this](const QString& reason, const QString& codeText) {
        ASSERT_FALSE(m_user.texts.isEmpty());
        EXPECT_EQ(m_user.texts.takeLast(), QString("Synchronization failed.\n\n%1\n[ %2 ]").arg(reason, codeText));
        EXPECT_EQ(m_user.captions.takeLast(), "Synchronize");
    };

    desk().setState(State::Busy);
    m_user.then(synchronize("pc2console_item")).click(QMessageBox::Ok);
    choose(kResynchronize);
    expectMessage("Console is busy. Please try again later.", "error code:0xfffffd66");

    desk().setState(State::Unreachable);
    m_user.then(synchronize("pc2console_item")).click(QMessageBox::Ok);
    choose(kResynchronize);
    expectMessage("Please ensure that your cables are connected.", "error code:0x5b4");

    // Without a desk only the Sync window's button still synchronises.
    desk().setState(State::Ready);
    choose(kAttachDesk);
    ASSERT_TRUE(waitUntil([this] { return !(memory().MAPI_online() & kConsoleReachable); }));
    QWidget* sync = choose("Windows/Sync");
    m_user.then(synchronize("pc2console_item")).click(QMessageBox::Ok);
    press(*sync, "resync_button");
    settle();
    expectMessage("Please ensure that your cables are connected.", "error code:0x48f");
}

TEST_F(SynchronizeTest, AQuickFailureKeepsTheProgressWindowFromComingUpOverItsMessage)
{
    choose(kAttachDesk);
    ASSERT_TRUE(waitUntil([this] { return !(memory().MAPI_online() & kConsoleReachable); }));
    QWidget* sync = choose("Windows/Sync");
    ASSERT_TRUE(sync);
    // A progress window that is still to show itself has a timer running for it.
    bool progressToCome = true;
    m_user.then(synchronize("pc2console_item")).then([&](QDialog& box) {
        const QProgressDialog* progress = progressWindow();
        progressToCome = progress && !progress->isVisible() &&
                         std::ranges::any_of(progress->findChildren<QTimer*>(), &QTimer::isActive);
        QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Ok), Qt::LeftButton);
    });
    press(*sync, "resync_button");
    settle();
    EXPECT_FALSE(progressToCome);
}

TEST_F(SynchronizeTest, AShowLoadedDuringTheTransferTakesTheDialogAwayUntouched)
{
    const QString show = m_folder.filePath("show.vx9t");
    m_user.chooseFile(show);
    choose("File/Save As...");
    QWidget* sync = choose("Windows/Sync");
    ASSERT_TRUE(sync);

    QPointer<QDialog> question;
    m_user.then([&](QDialog& dialog) {
        question = &dialog;
        press(dialog, "ok_item");
    });
    // The transfer runs the event loop, in which the user opens a show before the progress window shows.
    bool loaded = false;
    m_watch.callOnTimeout([&] {
        QProgressDialog* progress = progressWindow();
        if (loaded || !progress)
            return;
        loaded = true;
        // However slow the machine, the show opens while the progress window still waits to appear.
        progress->setMinimumDuration(std::numeric_limits<int>::max());
        m_user.then(openShow(show));
        menuItem("File/Open...")->trigger();
    });
    m_watch.start(1);
    press(*sync, "resync_button");
    EXPECT_TRUE(loaded);
    // Gone before the transfer ended, and not by its own hand, which would have waited for the event loop.
    EXPECT_FALSE(question);
    settle();
}

} // namespace
