/*
 * Starts the program for a patch test and leads from a patch window to its grids, headers and row
 * cells. A test opens a window with open() and passes it, or a grid from it, to the static
 * helpers, which find the widgets by type, object name or parent. They dereference what they find,
 * so the window must have the part asked for.
 */
#pragma once

#include "interfaces/IPrefsQuery.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Input.h"
#include "tests/support/Waiting.h"
#include "utilities/Theme.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/grid/CGrid.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

/// The program with the patch windows, the selected channel and a stand-in for the library window, and no window open.
class PatchTest : public EditorTest {
protected:
    PatchTest()
    {
        // The constructor runs before SetUp(), so the add-ons are chosen by the time start() is
        // called.
        installOnly({{"vx9t_host_addon.dll"},
                     {"vx9t_selectedChannel_addon.dll"},
                     {"vx9t_inputpatch_addon.dll"},
                     {"vx9t_inputinsertpatch_addon.dll"},
                     {"vx9t_outputinsertpatch_addon.dll"},
                     {"vx9t_directoutpatch_addon.dll"},
                     {"vx9t_outputpatch_addon.dll"},
                     {"vx9t_patchlist_addon.dll"},
                     {"vx9t_library_recorder.dll"}});
    }

    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
        // Both questions are off by default; a test about questions turns on the one it needs.
        confirm(false, false);
    }

    void confirm(bool everyChange, bool portInUse)
    {
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchChange, int(everyChange));
        memory().MAPI_prefs()->SetPreference(PrefConfirmPatchInUse, int(portInUse));
    }

    /// The item of Windows ▸ Patch.
    QWidget& open(const QString& item)
    {
        QWidget* window = choose("Windows/Patch/" + item);
        // An exception, because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        if (!window || !window->findChild<CGrid*>())
            throw std::runtime_error("Windows/Patch/" + item.toStdString() + " opens no patch window");
        settle();
        return *window;
    }

    /// The grids of a window, from the left.
    static CGrid& grid(QWidget& window, int matrix = 0) { return *window.findChildren<CGrid*>().at(matrix); }
    // QScrollArea puts its widget inside a viewport, so the area is the grid's grandparent.
    static QScrollArea& view(CGrid& grid) { return *qobject_cast<QScrollArea*>(grid.parentWidget()->parentWidget()); }
    /// "columnHeader" or "rowHeader" of the grid's matrix.
    static QWidget* header(CGrid& grid, const char* name)
    {
        return view(grid).parentWidget()->findChild<QWidget*>(name);
    }

    // Input frames come before output frames in one list, so the same index, from 0, serves
    // windows of either side.
    static QWidget& rowCell(QWidget& window, int row)
    {
        QList<QFrame*> cells = window.findChildren<QFrame*>("baseFrameIn");
        cells += window.findChildren<QFrame*>("baseFrameOut");
        return *cells.at(row);
    }
    static CLabelDisplay& rowLabel(QWidget& window, int row)
    {
        return *rowCell(window, row).findChild<CLabelDisplay*>();
    }
    static CNameEditor& nameEditor(QWidget& window, int row) { return *rowCell(window, row).findChild<CNameEditor*>(); }
    static bool isLit(QWidget& window, int row)
    {
        return rowLabel(window, row).palette().color(QPalette::Window) == QColor(204, 204, 204);
    }

    // GoogleTest builds a new fixture for each test, so answers and recorded texts do not carry
    // over.
    DialogAnswers user;
};
