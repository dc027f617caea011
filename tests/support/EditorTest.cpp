/*
 * Builds the running program for a test, drives it through its menus, workspace and grids, and
 * tears it down again. start() creates the session from m_component, which installOnly() may have
 * pointed at a copy beforehand, and then the host window on top of that session. The accessors
 * dereference both, so the other helpers need start() first. Those that change something end in
 * settle(), so a test can read values and windows straight after them.
 */
#include "tests/support/EditorTest.h"

#include "host/DarkStyle.h"
#include "tests/support/Input.h"
#include "utilities/Settings.h"
#include "utilities/Theme.h"
#include "widgets/controls/grid/CGrid.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
constexpr QSize kScreenSize{1920, 1080};
}

EditorTest::EditorTest()
{
    // Preferences stored by an earlier test would otherwise carry over into this one.
    NS_Utilities::preferenceSettings().clear();
    DarkStyle::install();
}

void EditorTest::installOnly(const QList<AddOnFile>& addOns)
{
    const QDir built = QFileInfo(m_component).dir();
    const QDir copy(m_folder.filePath("lib"));
    copy.mkpath("Plugins/below");
    // The component takes the folder of its own file for home, and finds the other libraries beside it.
    for (const QFileInfo& file : built.entryInfoList(QDir::Files)) {
        if (file == QFileInfo(m_component))
            QFile::copy(file.filePath(), copy.filePath(file.fileName()));
        else
            QFile::link(file.filePath(), copy.filePath(file.fileName()));
    }
    // Each add-on is looked for among the program's plug-ins first and, when that copy fails,
    // among those built for the tests. An installed name that begins with "below/" lands in the
    // subfolder made above.
    for (const AddOnFile& addOn : addOns) {
        const QString target = copy.filePath("Plugins/" + addOn.installed);
        EXPECT_TRUE(QFile::copy(built.filePath("Plugins/" + addOn.built), target) ||
                    QFile::copy(built.filePath("../tests/Plugins/" + addOn.built), target));
    }
    m_component = copy.filePath(QFileInfo(m_component).fileName());
}

void EditorTest::start(const QString& file)
{
    m_session = EditorSession::start(m_component);
    if (!m_session)
        qFatal("The editor does not start");
    m_window = std::make_unique<HostWindow>(*m_session);
    m_window->resize(kScreenSize);
    m_window->start(file);
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // memory() dereferences this pointer, so a session without an editor memory has to skip the
    // wait.
    if (session().site().editorMemory())
        settle();
}

void EditorTest::quit()
{
    // The window was built on a reference to the session, so it goes first. Resetting an empty
    // pointer does nothing, which lets the destructor call this after an explicit quit() or
    // without any start().
    m_window.reset();
    m_session.reset();
    EditorSession::waitForDisposal();
}

QMdiArea& EditorTest::workspace()
{
    return *window().findChild<QMdiArea*>();
}

QAction* EditorTest::menuItem(const QString& path)
{
    QList<QAction*> items = window().findChild<QMenuBar*>()->actions();
    QAction* item = nullptr;
    const QStringList parts = path.split('/');
    for (qsizetype next = 0; next < parts.size();) {
        // A name may hold a slash itself ("DCA/Mute Group"): the longest one that the menu has is the item.
        auto found = items.end();
        // For "Windows/DCA/Mute Group" the first round tries three parts, then two, and matches
        // "Windows"; the second round starts with "DCA/Mute Group" and takes both parts at once.
        qsizetype length = parts.size() - next;
        for (; length > 0; --length) {
            const QString level = parts.mid(next, length).join('/');
            found = std::ranges::find(items, level, [](QAction* action) { return action->text().remove('&'); });
            if (found != items.end())
                break;
        }
        if (found == items.end())
            return nullptr;
        next += length;
        item = *found;
        // The menu is not opened on screen, so its signal is sent by hand; slots that update the
        // items on it run before the actions are read below.
        if (QMenu* menu = item->menu())
            emit menu->aboutToShow();
        items = item->menu() ? item->menu()->actions() : QList<QAction*>();
    }
    return item;
}

QWidget* EditorTest::choose(const QString& path)
{
    QAction* item = menuItem(path);
    EXPECT_TRUE(item && item->isEnabled()) << "Nothing to choose at " << qPrintable(path);
    if (item)
        item->trigger();
    settle();
    return activeEditor();
}

QWidget* EditorTest::open(const QUuid& addOnId, int index, bool show)
{
    QWidget* editor = nullptr;
    services().OpenEditor(addOnId, index, &editor, nullptr, show);
    settle();
    return editor;
}

QWidget* EditorTest::activeEditor()
{
    QWidget* editor = nullptr;
    services().GetActiveEditorWindow(&editor);
    return editor;
}

QList<QWidget*> EditorTest::editors()
{
    QList<QWidget*> shown;
    for (const QMdiSubWindow* frame : workspace().subWindowList(QMdiArea::StackingOrder)) {
        EXPECT_TRUE(frame->widget() && frame->widget()->parentWidget() == frame) << "An empty frame was left behind";
        if (!frame->isHidden())
            shown.append(frame->widget());
    }
    return shown;
}

void EditorTest::set(const char* name, int channel, int value)
{
    EXPECT_EQ(writeValue(memory(), cellOf(memory(), name, channel), value), S_OK) << name;
    settle();
}

void EditorTest::waitUntilOnline()
{
    EXPECT_TRUE(waitUntil([this] { return memory().MAPI_online() == kOnline; })) << "The desk never answered";
}

QPoint EditorTest::centre(const CGrid& grid, int column, int row)
{
    QRect cell;
    grid.index2PixelRect({column, row}, cell);
    return cell.center();
}

void EditorTest::clickCell(CGrid& grid, int column, int row)
{
    // A path of one point is a press and a release in place.
    drag(grid, {centre(grid, column, row)});
    settle();
}

bool EditorTest::showsBall(CGrid& grid, int column, int row)
{
    return grid.grab().toImage().pixelColor(centre(grid, column, row)) == Theme::kBlue;
}
