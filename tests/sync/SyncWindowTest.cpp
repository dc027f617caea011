/*
 * Drives the small Sync window: its online button, its scene label and its resync button. Each
 * test first calls openWithShortcut, which sets m_sync; the other helpers use that pointer
 * unchecked. The window shares its state with the menu and the console memory, so the tests change
 * one side and read the other.
 */
#include "tests/support/Pictures.h"
#include "tests/sync/SyncTest.h"
#include "widgets/controls/COnOffButton.h"

#include <QLabel>

namespace {

class SyncWindowTest : public SyncTest {
protected:
    void openWithShortcut()
    {
        QTest::keyClick(&window(), Qt::Key_1, Qt::ControlModifier);
        settle();
        m_sync = activeEditor();
        ASSERT_TRUE(m_sync && m_sync->objectName() == "Sync");
    }

    COnOffButton& onlineButton() { return *m_sync->findChild<COnOffButton*>("online_offline_button"); }
    QString scene() { return m_sync->findChild<QLabel*>("scene_label")->text(); }

    void click(const char* name)
    {
        press(*m_sync, name);
        // The button takes no new click for a moment.
        auto* button = m_sync->findChild<COnOffButton*>(name);
        EXPECT_TRUE(waitUntil([button] { return !button->isClicked(); }));
        settle();
    }

    QWidget* m_sync = nullptr;
};

TEST_F(SyncWindowTest, TheOnlineButtonShowsAndSwitchesTheStateWhileTheDeskIsThere)
{
    openWithShortcut();
    EXPECT_EQ(m_sync->size(), QSize(136, 57));
    EXPECT_TRUE(onlineButton().isOn());

    click("online_offline_button");
    EXPECT_FALSE(onlineButton().isOn());
    EXPECT_EQ(memory().MAPI_online(), kConsoleReachable);
    EXPECT_TRUE(menuItem(kOfflineEdit)->isChecked());
    // The menu command switches back what the button switched off, and the button has to follow.
    choose(kOfflineEdit);
    EXPECT_TRUE(onlineButton().isOn());

    choose(kAttachDesk);
    ASSERT_TRUE(waitUntil([this] { return !(memory().MAPI_online() & kConsoleReachable); }));
    EXPECT_FALSE(onlineButton().isOn());
    // Without a desk the click must change neither the button nor any bit of the online word.
    const unsigned before = memory().MAPI_online();
    click("online_offline_button");
    EXPECT_FALSE(onlineButton().isOn());
    EXPECT_EQ(memory().MAPI_online(), before);
}

TEST_F(SyncWindowTest, TheLabelShowsTheLastSceneAndAnEditedLibrary)
{
    openWithShortcut();
    const struct {
        int last;
        int editedLibrary;
        const char* shown;
    } cases[] = {
        {5, -1, " 005 "}, {5, 11, " 005."}, {123, 0, " 123."}, {-1, 2, " Ud."}, {-1, -1, " Ud "},
    };
    // The number is padded to three digits, -1 reads Ud, and an edited library turns the last
    // character into a dot: 5 with library 11 gives " 005.".
    for (const auto& [last, editedLibrary, shown] : cases) {
        // Every flag is written in each case, so that an edit from the case before does not
        // linger; -1 matches no library and clears all four.
        for (const int library : {0, 1, 2, 11})
            set("kBackupLibrary/kLibEditFlag", library, library == editedLibrary);
        set("kBackupLibrary/kLibLast", 0, last);
        EXPECT_EQ(scene(), shown);
        savePicture(*m_sync, QString("sync-%1").arg(last));
    }
    // The largest number fits its label.
    auto* label = m_sync->findChild<QLabel*>("scene_label");
    const QRect needed = label->fontMetrics().boundingRect(" 123.");
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(label->fontMetrics().height(), label->height());
}

TEST_F(SyncWindowTest, EveryClickOfResyncAfterARunOpensANewDialog)
{
    openWithShortcut();
    DialogAnswers user;
    for (int run = 0; run < 2; ++run) {
        // Queued before the click, because the dialog opens and is answered while click is still
        // running. With no direction given, the answer leaves the dialog's own choice and cancels.
        user.then(synchronize(nullptr, "cancel_item"));
        click("resync_button");
    }
    // Also while the editor is offline.
    click("online_offline_button");
    user.then(synchronize(nullptr, "cancel_item"));
    click("resync_button");
}

} // namespace
