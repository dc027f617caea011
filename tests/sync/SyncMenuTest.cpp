/*
 * Checks the Synchronization menu: which items it holds, when they are enabled or checked, and how
 * Offline Edit changes the online word. The fixture is SyncTest under another name, so each test
 * starts online with the simulated desk.
 */
#include "interfaces/KICodec.h"
#include "tests/sync/SyncTest.h"

#include <QMenu>

namespace {

using SyncMenuTest = SyncTest;

TEST_F(SyncMenuTest, OfflineEditIsCheckedWhileOfflineAndResynchronizingNeedsTheDesk)
{
    EXPECT_TRUE(menuItem(kResynchronize)->isEnabled());
    EXPECT_FALSE(menuItem(kOfflineEdit)->isChecked());

    // A bit that the command does not own; switching offline and back has to keep it, so writing
    // the whole word would fail here.
    const unsigned otherBits = 0x10;
    memory().MAPI_setOnline(memory().MAPI_online() | otherBits);
    choose(kOfflineEdit);
    EXPECT_EQ(memory().MAPI_online(), otherBits | kConsoleReachable);
    EXPECT_TRUE(menuItem(kOfflineEdit)->isChecked());
    EXPECT_FALSE(menuItem(kResynchronize)->isEnabled());
    EXPECT_EQ(editors().size(), 1) << "The command opened a window";

    menuItem(kOfflineEdit)->trigger();
    settle();
    EXPECT_EQ(memory().MAPI_online(), otherBits | kOnline);
    EXPECT_FALSE(menuItem(kOfflineEdit)->isChecked());
    EXPECT_TRUE(menuItem(kResynchronize)->isEnabled());

    choose(kAttachDesk);
    EXPECT_TRUE(waitUntil([this] { return !(memory().MAPI_online() & kConsoleReachable); }));
    EXPECT_FALSE(menuItem(kResynchronize)->isEnabled());
}

TEST_F(SyncMenuTest, TheMenuHoldsTheTwoItemsOnly)
{
    QStringList items;
    for (const QAction* item : menuItem("Synchronization")->menu()->actions())
        items << item->text();
    // A separator is an action with an empty text, so adding one would fail this too.
    EXPECT_EQ(items, QStringList({"Re-Synchronize...", "Offline Edit"}));
}

TEST_F(SyncMenuTest, TheEditorLoadsNoCodec)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    EXPECT_NE(services().FindAddOn(AddOnIds::kCodecAddOn, &addOn), S_OK);
    EXPECT_EQ(services().QueryService(FastSyncCodecUuid), nullptr);
}

} // namespace
