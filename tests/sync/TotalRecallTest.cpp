#include "tests/sync/SyncTest.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

constexpr int kScene = 0;
constexpr int kTitleColumn = 1;

/// The internal scene bank in the scene window, synchronised with and without "All Libs".
class TotalRecallTest : public SyncTest {
protected:
    void SetUp() override
    {
        SyncTest::SetUp();
        QWidget* window = choose("Windows/Scene/Scene Memory");
        ASSERT_TRUE(window);
        m_internal = window->findChild<CListWidge*>("cListInternal");
        ASSERT_TRUE(m_internal);
    }

    QObject& entry(int number, bool fileEntry = false)
    {
        QObject* object = nullptr;
        EXPECT_EQ(memory().MAPI_libraryObject(kScene, short(number), &object, nullptr, fileEntry, 0), S_OK);
        return *object;
    }
    QByteArray bytes(int number) { return entry(number).property("lib_buffer").toByteArray(); }
    QByteArray deskBytes(int number)
    {
        const std::vector stored = desk().entry(kScene, number);
        return {reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size())};
    }

    /// Waits until the desk holds the entry as the editor does. A store reaches the desk as two changes, the
    /// settings and then the title, so the desk's first bytes of an entry may be untitled.
    bool deskHoldsEditorsEntry(int number)
    {
        return waitUntil([=, this] { return deskBytes(number) == bytes(number); });
    }

    /// What the scene list shows of the entry: its title, or nothing while it is empty.
    QString shown(int number)
    {
        for (CListWidgeItem* row : m_internal->rows()) {
            if (!row->getDummyItem() && row->number() == number)
                return row->isValid() ? row->cellText(kTitleColumn, 0) : QString();
        }
        ADD_FAILURE() << "There is no row " << number;
        return {};
    }

    /// Stores the present settings into the entry, as the list's STORE does, and titles it.
    void store(int number, const QString& title)
    {
        entry(number).setProperty("lib_store", 1);
        ASSERT_TRUE(entry(number).property("lib_valid").toBool());
        entry(number).setProperty("lib_title", title);
        settle();
    }

    void setOnline(bool online)
    {
        if ((memory().MAPI_online() & 1) != unsigned(online))
            choose(kOfflineEdit);
        if (online)
            waitUntilOnline();
    }

    /// Re-synchronizes in that direction, with "All Libs" checked or not, and waits for the end.
    void resynchronize(const char* direction, bool allLibs)
    {
        m_user.then([=](QDialog& dialog) {
            press(dialog, direction);
            auto* libs = dialog.findChild<QCheckBox*>("allLibs_item");
            if (libs->isChecked() != allLibs)
                press(dialog, "allLibs_item");
            EXPECT_EQ(libs->isChecked(), allLibs);
            press(dialog, "ok_item");
        });
        choose(kResynchronize);
        settle();
        EXPECT_TRUE(m_user.texts.empty()) << qPrintable(m_user.texts.join('\n'));
    }

    DialogAnswers m_user;
    CListWidge* m_internal = nullptr;
};

TEST_F(TotalRecallTest, OnlineChangesOfEntriesReachTheDeskAndComeBackFromIt)
{
    store(7, "Verse");
    ASSERT_TRUE(deskHoldsEditorsEntry(7));
    entry(7).setProperty("lib_clear", 1);
    ASSERT_TRUE(waitUntil([this] { return deskBytes(7).isEmpty(); }));

    store(8, "Chorus");
    ASSERT_TRUE(deskHoldsEditorsEntry(8));
    const QByteArray chorus = deskBytes(8);
    desk().setEntry(kScene, {9, {chorus.begin(), chorus.end()}});
    EXPECT_TRUE(waitUntil([this] { return shown(9) == "Chorus"; }));
    desk().setEntry(kScene, {8, {}});
    EXPECT_TRUE(waitUntil([this] { return shown(8).isEmpty(); }));

    // The file bank is the library file's, not the desk's.
    entry(3, true).setProperty("lib_buffer", chorus);
    settle();
    ASSERT_TRUE(waitUntil([this] { return desk().quiet(); }));
    EXPECT_TRUE(deskBytes(3).isEmpty());
}

TEST_F(TotalRecallTest, AllLibsTakesTheDesksBanksOrLeavesTheEditorsAlone)
{
    store(5, "Intro");
    ASSERT_TRUE(deskHoldsEditorsEntry(5));
    entry(4, true).setProperty("lib_buffer", bytes(5));

    // Offline the editor clears 005 and stores 007, which the desk never hears of.
    setOnline(false);
    entry(5).setProperty("lib_clear", 1);
    store(7, "Bridge");
    setOnline(true);

    resynchronize("console2pc_item", false);
    EXPECT_EQ(shown(5), "");
    EXPECT_EQ(shown(7), "Bridge");

    QSignalSpy changes(memory().MAPI_qself(), SIGNAL(libAttrChanged(int, int, int)));
    resynchronize("console2pc_item", true);
    EXPECT_EQ(shown(5), "Intro");
    EXPECT_EQ(shown(7), "") << "the desk never had it";
    EXPECT_TRUE(changes.contains(QVariantList{-1, -1, 0}));
    EXPECT_EQ(entry(4, true).property("lib_title"), "Intro") << "the file bank stays";
}

TEST_F(TotalRecallTest, AllLibsGivesTheDeskTheEditorsBanks)
{
    store(5, "Intro");
    ASSERT_TRUE(deskHoldsEditorsEntry(5));
    entry(4, true).setProperty("lib_buffer", bytes(5));

    // Offline the desk's operator clears 005, and the editor stores 007.
    setOnline(false);
    desk().setEntry(kScene, {5, {}});
    ASSERT_TRUE(waitUntil([this] { return desk().quiet(); }));
    settle();
    EXPECT_EQ(shown(5), "Intro") << "offline, the editor hears nothing of it";
    store(7, "Bridge");
    setOnline(true);

    resynchronize("pc2console_item", false);
    EXPECT_TRUE(deskBytes(5).isEmpty());
    EXPECT_TRUE(deskBytes(7).isEmpty());

    resynchronize("pc2console_item", true);
    EXPECT_EQ(deskBytes(5), bytes(5));
    EXPECT_EQ(deskBytes(7), bytes(7));
    EXPECT_TRUE(deskBytes(4).isEmpty()) << "the file bank stays at home";

    resynchronize("console2pc_item", true);
    EXPECT_EQ(shown(5), "Intro");
    EXPECT_EQ(shown(7), "Bridge");
}

} // namespace
