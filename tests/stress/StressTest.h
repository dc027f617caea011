#pragma once

#include "console/model/Cell.h"
#include "tests/stress/Chance.h"
#include "tests/support/EditorTest.h"

/// The running program, online, and a source of chance. docs/stress.md tells how to vary the seed and the length.
class StressTest : public EditorTest {
protected:
    StressTest();
    ~StressTest() override;

    /// How often to do what a short run does `count` times.
    static int scaled(int count);
    /// Call it at each step: the process aborts when the next call is long in coming.
    static void showLife();
    /// Runs the scaled number of rounds, up to the first that fails.
    static void repeat(int rounds, const std::function<void()>& round);

    /// The paths of the menu items that open a window.
    QStringList windowItems();
    /// A button that opens a library window, in the window of a menu item.
    struct LibraryButton {
        QString item;
        QString button; ///< its object name
    };
    /// Those that the windows of the menu items show when they open, found once.
    const QList<LibraryButton>& libraryButtons();
    /// Opens the item's window and clicks the button, when the item is still there and the button is shown.
    void click(const LibraryButton& opener);
    /// Of the open windows, in the workspace and on the pages of other windows: the add-ons that these belong to.
    QList<QUuid> openAddOns();
    void closeAllWindows() { services().CloseEditorWindow(nullptr); }
    /// Leaves only the windows of these menu items open.
    void showOnly(const QStringList& items);
    QByteArray savedLayout();

    /// Every cell of the console, in the catalogue's order.
    std::vector<int> memoryContent();
    void expectCellsInRange();
    /// Holds each control of the open windows against its cell, and against its twin in a window that is opened now.
    void expectWindowsShowMemory();

    const quint32 m_seed;
    Chance m_chance{m_seed};

private:
    QList<LibraryButton> m_libraryButtons;

    /// The same window anew, outside the workspace.
    std::unique_ptr<QWidget> twinOf(QWidget& editor, int index);
};

Console::Cell anyCell(Chance& chance);
/// Mostly within the cell's usual range, often at an end of it.
int anyValue(Chance& chance, Console::Cell cell);
