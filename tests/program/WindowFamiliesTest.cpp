// One window of each family, opened in the program as a user opens it, and a show that keeps them on their pages.

#include "tests/program/ProgramTest.h"

#include <QMenu>
#include <QStackedWidget>
#include <QTest>

namespace {

/// The shortcut, where the item has one, is pressed; other items are chosen from the menus by the keyboard.
struct Opener {
    const char* menuPath;
    const char* keys = nullptr;
};

constexpr Opener kFamilies[] = {
    {"Windows/INPUT CH/CH25-48"},
    {"Windows/Patch/Input Patch"},
    {"Windows/Patch/Patch List"},
    {"Windows/DCA/Mute Group/Mute Group Assign"},
    {"Windows/Scene/Recall Safe"},
    {"Windows/Effect Editor/Effect Editor", "ctrl+8"},
    {"Windows/GEQ Editor/Active Unit", "ctrl+0"},
    {"Windows/Meter/INPUT METER", "ctrl+9"},
    {"Windows/Surround Editor", "ctrl+6"},
    {"Windows/Scene/Scene Memory", "ctrl+alt+3"},
    {"Windows/Sync", "ctrl+1"},
    {"Windows/HA Library"},
};

/// Windows of every family on pages and units other than their first.
constexpr Opener kOnTheirPages[] = {
    {"Windows/INPUT CH/CH25-48"},
    {"Windows/Selected Channel/Additional View"},
    {"Windows/Patch/Output Patch"},
    {"Windows/Patch/Patch List"},
    {"Windows/DCA/Mute Group/Mute Group Assign"},
    {"Windows/Effect Editor/Effect Editor", "ctrl+8"},
    {"Windows/GEQ Editor/GEQ3"},
    {"Windows/Meter/INPUT GR"},
    {"Windows/Surround Editor", "ctrl+6"},
    {"Windows/Scene/Event List"},
    {"Windows/Sync", "ctrl+1"},
    {"Windows/HA Library"},
};

constexpr char kEqLibraryButton[] = "eqLibraryButton";
constexpr int kSecondUnit = 1;

/// What tells one window from another in a restored layout: the caption, and the page of each stack of pages.
QStringList signatureOf(const QList<QWidget*>& editors)
{
    QStringList signature;
    for (const QWidget* editor : editors) {
        QString line = editor->parentWidget()->windowTitle();
        for (const QStackedWidget* pages : editor->findChildren<QStackedWidget*>())
            line += QString(" %1").arg(pages->currentIndex());
        signature << line;
    }
    return signature;
}

class WindowFamiliesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        launch({});
        ASSERT_TRUE(waitForTitle("Untitled 1 - VX9T Editor"));
    }

    QWidget* open(const Opener& opener)
    {
        if (!opener.keys)
            return chooseByKeys(opener.menuPath);
        m_desktop.press(opener.keys);
        return choose(opener.menuPath);
    }

    /// A unit's item of the effect editors, whose name follows the unit's effect.
    QAction& effectEditorItem(int unit)
    {
        const QAction* rack = menuItem("Windows/Effect Editor/Effect Editor");
        QList<QAction*> units = menuItem("Windows/Effect Editor")->menu()->actions();
        units.removeIf([&](const QAction* item) { return item == rack || item->isSeparator(); });
        if (unit >= units.size())
            throw std::runtime_error("No effect editor of that unit");
        return *units[unit];
    }

    /// Presses the selected channel's EQ LIBRARY button.
    QWidget* openLibrary()
    {
        click(kEqLibraryButton);
        QTest::mouseClick(&control(kEqLibraryButton), Qt::LeftButton);
        settle();
        return activeEditor();
    }
};

} // namespace

TEST_F(WindowFamiliesTest, EveryFamilyOpensFromItsMenuItemOrButtonWithItsCaption)
{
    ASSERT_TRUE(isShownWithCaption(activeEditor()));

    m_desktop.press("ctrl+3");
    QWidget* selectedChannel = choose("Windows/Selected Channel/Main View");
    ASSERT_TRUE(isShownWithCaption(selectedChannel));
    ASSERT_TRUE(isShownWithCaption(openLibrary()));

    EXPECT_TRUE(isShownWithCaption(chooseByKeys(effectEditorItem(0))));
    for (const Opener& opener : kFamilies)
        EXPECT_TRUE(isShownWithCaption(open(opener))) << opener.menuPath;
    quitByKeyboard("n");
}

TEST_F(WindowFamiliesTest, AShowReopensEveryWindowOnItsPageAndUnit)
{
    m_desktop.press("ctrl+3");
    ASSERT_TRUE(isShownWithCaption(choose("Windows/Selected Channel/Main View")));
    ASSERT_TRUE(isShownWithCaption(openLibrary()));
    ASSERT_TRUE(isShownWithCaption(chooseByKeys(effectEditorItem(kSecondUnit))));
    for (const Opener& opener : kOnTheirPages)
        ASSERT_TRUE(isShownWithCaption(open(opener))) << opener.menuPath;
    const QStringList saved = signatureOf(editors());

    m_desktop.press("ctrl+s");
    ASSERT_TRUE(answerFileDialog("Choose a filename to save under", "layout"));
    ASSERT_TRUE(waitForTitle("layout.vx9t - VX9T Editor"));
    quitByKeyboard();

    // The map, started with the file, has every window on its page again; the program shows them as the map does.
    const QString file = m_desktop.homeFile("layout.vx9t");
    quit();
    start(file);
    ASSERT_EQ(signatureOf(editors()), saved);
    launch({file});
    ASSERT_TRUE(waitForTitle("layout.vx9t - VX9T Editor"));
    for (QWidget* editor : editors())
        EXPECT_TRUE(waitFor([&] { return looksAsOnTheMap(titleBarOf(*editor)); }))
            << qPrintable(editor->parentWidget()->windowTitle());

    // Saved again, the layout is the same to the byte: each window kept its page and unit.
    const QByteArray firstSaved = contentOf(file);
    ASSERT_TRUE(QFile::remove(file));
    m_desktop.press("ctrl+s");
    ASSERT_TRUE(waitForFile(file));
    EXPECT_TRUE(contentOf(file) == firstSaved);
    quitByKeyboard();
}
