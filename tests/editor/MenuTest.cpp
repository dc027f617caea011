/*
 * Works the menus as a user would, by choosing items and pressing shortcuts, and checks that this
 * reaches the windows, the console and the preferences. Each test starts the editor before it
 * looks up a menu, as the menus are built from the entries of the add-ons. The options test also
 * quits and starts again to see what was kept. Popup menus are fetched through the services too,
 * and must be the same objects that the menu bar shows.
 */
#include "interfaces/IPrefsQuery.h"
#include "memapi/CSimpleNotifier.h"
#include "tests/editor/SampleEditorTest.h"

#include <QMenu>
#include <QMenuBar>

using namespace Sample;

namespace {

using EditorMenus = SampleEditorTest;

// Gives a menu as one line, with a dash for a separator, so that a single comparison covers texts,
// order and grouping. The ampersands of the shortcuts' letters stay in.
QString titles(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* item : menu->actions())
        texts << (item->isSeparator() ? "-" : item->text());
    return texts.join('|');
}

TEST_F(EditorMenus, AreBuiltFromTheEntriesInTheirOrder)
{
    start();
    EXPECT_EQ(titles(window().findChild<QMenuBar*>()), "&File|&Edit|&Options|&View|&Windows|&Run");
    EXPECT_EQ(titles(menuItem("Windows")->menu()), "Close|Close All|-|Single|More|Be alone|a page|Tool");
    EXPECT_EQ(titles(menuItem("Windows/More")->menu()), "Many|-|Kept");
    EXPECT_THAT(log().calls, ElementsAre("initialise", "notify 0", "notify 2"));
    // No record that was handed out while the menus were built is still outstanding.
    EXPECT_EQ(log().recordsOut, 0);

    QMenu* popup = nullptr;
    EXPECT_EQ(services().FindPopupMenu(kPopupId, &popup), S_OK);
    EXPECT_EQ(popup, menuItem("Run")->menu());
    EXPECT_EQ(services().GetPopupMenu("&Run", &popup), S_OK);
    EXPECT_EQ(popup, menuItem("Run")->menu());
    // The id found the menu above, but no longer does so once the menu has been fetched by its
    // title.
    EXPECT_EQ(services().FindPopupMenu(kPopupId, &popup), E_FAIL);
}

TEST_F(EditorMenus, ShortcutsWorkOnEveryActivationOfThePage)
{
    start();
    QWidget* hostArea = window().findChild<QMenuBar*>()->parentWidget()->parentWidget();
    // The page is removed and shown anew at the end of each round, so the second round fails if
    // the shortcuts belong to the first page.
    for (int activation = 0; activation < 2; ++activation) {
        press(Qt::CTRL | Qt::Key_W);
        EXPECT_THAT(shown(), IsEmpty());

        QMenu* windows = menuItem("Windows")->menu();
        // popup() returns at once, unlike exec(), so the item can be looked at while the menu is
        // open.
        windows->popup({});
        EXPECT_FALSE(windows->actions().first()->isEnabled());
        windows->close();

        press(Qt::CTRL | Qt::Key_1);
        open(kKept);
        // Closes the active window, which is the one opened last, and leaves the one that Ctrl+1
        // brought up. With Alt added, the shortcut below closes all.
        press(Qt::CTRL | Qt::Key_W);
        EXPECT_THAT(shown(), ElementsAre(kSingle));
        open(kKept);
        press(Qt::CTRL | Qt::ALT | Qt::Key_W);
        EXPECT_THAT(shown(), IsEmpty());

        // Stays open over the change of pages, so that the next round's first Ctrl+W has a window
        // to close.
        open(kSingle);
        session().removePage();
        session().showPage(hostArea, hostArea->size());
        settle();
    }
}

TEST_F(EditorMenus, ViewFoldsTheLayersOfTheActiveWindow)
{
    start();
    // The menu follows the active window: it is off for the default editor, on for the layered
    // one, and off again once that has been closed.
    EXPECT_FALSE(menuItem("View")->isEnabled());
    QWidget* layered = open(kLayered);
    EXPECT_TRUE(menuItem("View")->isEnabled());
    choose("View/Show EQ");
    EXPECT_TRUE(layered->property("folded").toBool());
    EXPECT_FALSE(menuItem("View/Show EQ")->isChecked());
    choose("Windows/Close");
    EXPECT_FALSE(menuItem("View")->isEnabled());
}

TEST_F(EditorMenus, OptionsReachTheConsoleAndOutliveTheProgram)
{
    // The number is the channel under which the console keeps the option.
    const std::pair<QString, int> options[] = {{"Options/Confirm Store", 9},
                                               {"Options/Confirm Recall", 10},
                                               {"Options/Confirm Patch Changes", 11},
                                               {"Options/Confirm Patching a Port in Use", 12}};
    start();
    std::map<int, bool> chosen;
    for (const auto& [path, channel] : options) {
        // The expected value is the opposite of what the item shows now, so the test does not
        // depend on the defaults.
        chosen[channel] = !menuItem(path)->isChecked();
        choose(path);
        EXPECT_EQ(get("kSetupPreference/kPreference", channel), chosen[channel]);
    }
    // These options belong to the program and not to the show, so changing them must not ask for a
    // save.
    EXPECT_FALSE(session().isDirty());
    memory().MAPI_prefs()->SetPreference(PrefSyncToConsole, 1);

    quit();
    start();
    for (const auto& [path, channel] : options)
        EXPECT_EQ(menuItem(path)->isChecked(), chosen[channel]) << qPrintable(path);
    EXPECT_EQ(memory().MAPI_prefs()->GetPreference(PrefSyncToConsole), 1);
}

TEST_F(EditorMenus, UndoAndRedoReachTheConsole)
{
    start();
    QObject owner;
    auto* fader = CSimpleNotifier::Create(memory(), &owner, "FEkInputFader/kFader", 0, nullptr);
    set("kInputFader/kFader", 0, 100);
    // Records the 100 set just above. The 200 that follows is then the step that undo takes back
    // and redo repeats.
    memory().MAPI_save4undo(fader);
    set("kInputFader/kFader", 0, 200);

    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(get("kInputFader/kFader"), 100);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(get("kInputFader/kFader"), 200);
}

} // namespace
