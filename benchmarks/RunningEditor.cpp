/*
 * Starts a session and its main window inside the bench and drives them through menu items or the
 * editor services. What opens, places or deletes a window ends in settle(), which runs the event
 * loop until the memory holds no unannounced change and no posted call waits, so a caller can time
 * or inspect what has been painted. A window or menu item that cannot be had ends the bench with
 * qFatal.
 */
#include "benchmarks/RunningEditor.h"

#include "interfaces/IClientServices.h"
#include "platform/appserver/TMarshallEvent.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QThread>

namespace {
/// Asking without pause would keep the worker from the memory lock.
constexpr int kPollMicroseconds = 100;
const QStringList kClosingItems{"Close", "Close All"};
/// The menu bar, the status line and the scroll bars.
constexpr QSize kAroundWorkspace{20, 100};
} // namespace

RunningEditor::RunningEditor() : m_session(EditorSession::start())
{
    if (!m_session)
        qFatal("The editor does not start");
    m_window = std::make_unique<HostWindow>(*m_session);
    m_window->setWindowState(Qt::WindowMaximized);
    m_window->start();
    settle();
}

RunningEditor::~RunningEditor()
{
    // The window was built on the session and goes first. Left to the members' own destruction,
    // both would end only after waitForDisposal().
    m_window.reset();
    m_session.reset();
    EditorSession::waitForDisposal();
}

void RunningEditor::choose(const char* item)
{
    const auto items = m_window->findChildren<QAction*>();
    const auto found = std::ranges::find(items, item, &QAction::text);
    if (found == items.end())
        qFatal("No menu has the item %s", item);
    (*found)->trigger();
    settle();
}

QWidget& RunningEditor::open(const char* name)
{
    choose(name);

    QWidget* editor = nullptr;
    m_session->site().editorServices()->GetActiveEditorWindow(&editor);
    if (!editor)
        qFatal("%s does not open", name);
    return *editor;
}

QList<QAction*> RunningEditor::windowsMenuItems()
{
    const auto menus = m_window->findChildren<QMenu*>();
    const auto windows = std::ranges::find(menus, QString("&Windows"), &QMenu::title);
    if (windows == menus.end())
        qFatal("There is no Windows menu");
    QList<QAction*> items;
    // A std::function, since the lambda has to call itself for submenus.
    const std::function<void(const QMenu&)> collect = [&](const QMenu& menu) {
        for (QAction* item : menu.actions()) {
            if (item->menu())
                collect(*item->menu());
            else if (!item->isSeparator() && !kClosingItems.contains(item->text()))
                items << item;
        }
    };
    collect(**windows);
    return items;
}

QWidget& RunningEditor::open(const QUuid& addOnId)
{
    QWidget* editor = nullptr;
    m_session->site().editorServices()->OpenEditor(addOnId, 1, &editor, nullptr, true);
    if (!editor)
        qFatal("%s does not open", qPrintable(addOnId.toString()));
    settle();
    return *editor;
}

QWidgetList RunningEditor::openSideBySide(std::span<const char* const> names)
{
    // The constructor maximized the window, while placeSideBySide() has to give it a size of its
    // own.
    m_window->showNormal();
    m_session->site().editorServices()->CloseEditorWindow(nullptr);
    QWidgetList editors;
    for (const char* name : names)
        editors << &open(name);
    return placeSideBySide(editors);
}

QWidgetList RunningEditor::openSideBySide(std::span<const QUuid> addOnIds)
{
    m_window->showNormal();
    m_session->site().editorServices()->CloseEditorWindow(nullptr);
    QWidgetList editors;
    for (const QUuid& id : addOnIds)
        editors << &open(id);
    return placeSideBySide(editors);
}

QWidgetList RunningEditor::placeSideBySide(const QWidgetList& editors)
{
    QRect taken;
    for (QWidget* editor : editors) {
        // Frames 300 and 500 wide go to 0 and 300, and the taken area grows to 800 by the taller
        // height.
        editor->parentWidget()->move(taken.width(), 0);
        taken |= editor->parentWidget()->geometry();
    }
    m_window->resize(taken.size() + kAroundWorkspace);
    settle();
    return editors;
}

void RunningEditor::destroy(QWidget& editor)
{
    editor.deleteLater();
    settle();
}

void RunningEditor::waitUntilOnline()
{
    while (!isOnline(memory()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

void RunningEditor::settle()
{
    // The pass after the last posted call is the one that paints.
    for (bool quiet = false; !quiet;) {
        // Asked before the events run: the loop ends only after a pass that began quiet and left
        // no call outstanding.
        quiet = isQuiet();
        // There is nothing to deliver yet, so the worker gets time to announce what is still
        // marked.
        if (!quiet && TMarshallEvent::outstanding() == 0)
            QThread::usleep(kPollMicroseconds);
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone, and destroy() relies on them happening
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet &= TMarshallEvent::outstanding() == 0;
    }
}

bool RunningEditor::isQuiet()
{
    if (TMarshallEvent::outstanding() > 0)
        return false;
    // The worker clears a mark and posts its events under one lock, so nothing is between the two while we look.
    const TMemoryLock lock(memory());
    for (short element = 0; element < memory().MAPI_elementCount(nullptr); ++element) {
        if (memory().MAPI_elementChanged(element, memory().MAPI_observeMask(nullptr)) == S_OK)
            return false;
    }
    // Asked again under the lock, as the worker may have posted between the first look and the
    // locking.
    return TMarshallEvent::outstanding() == 0;
}
