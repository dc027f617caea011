/*
 * Binds the editor windows and menus to the workspace of a page, and runs the commands that close,
 * cascade or tile the windows. These go through rearrange, which checks thread, memory and open
 * popups, then marks the server as busy and works under the memory lock. Events are processed only
 * after that lock is released.
 */
#include "genericeditor/CUserInterfaceServer.h"

#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/TEditorFrame.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/CAppServer.h"
#include "platform/system/Registry.h"
#include "utilities/Threads.h"
#include "utilities/Widgets.h"

#include <QCoreApplication>

namespace {

constexpr int kDefaultQuota = 5000;
// What one more window may need.
constexpr int kGdiReserve = 2500;
constexpr int kUserReserve = 1000;

int systemQuota(const char* name)
{
    const QString key = Registry::kLocalMachine + QStringLiteral("\\Software\\Windows NT\\CurrentVersion\\Windows");
    return Registry::value(key, name, kDefaultQuota).toInt();
}

} // namespace

CUserInterfaceServer::CUserInterfaceServer(CompIMPInitialise& component)
    : m_component(component), m_gdiQuota(systemQuota("GDIProcessHandleQuota")),
      m_userQuota(systemQuota("USERProcessHandleQuota")), m_windows(this, component)
{
    // Calls posted to this object then run on the application's thread, whichever thread created
    // it.
    moveToThread(qApp->thread());
}

CUserInterfaceServer::~CUserInterfaceServer()
{
    m_windows.destroyAll();
    setWorkspace(nullptr, nullptr);
}

void CUserInterfaceServer::setWorkspace(QMenuBar* menuBar, QMdiArea* workspace)
{
    dropMenus();
    m_menuBar = menuBar;
    m_workspace = workspace;
    // Abandons a reopen that is under way: its loop tests this flag before it takes the next
    // window.
    m_reopening = false;
    if (m_component.isClosingDown())
        destroyHiddenWindows();
}

QWidget* CUserInterfaceServer::hiddenParent()
{
    if (!m_hiddenParent)
        m_hiddenParent = std::make_unique<QWidget>();
    return m_hiddenParent.get();
}

bool CUserInterfaceServer::quotaAvailable() const
{
    // With a quota of 5000, 2499 GDI objects in use still pass and 2500 do not. Both kinds must
    // have room.
    return GetGuiResources(GR_GDIOBJECTS) + kGdiReserve < m_gdiQuota &&
           GetGuiResources(GR_USEROBJECTS) + kUserReserve < m_userQuota;
}

void CUserInterfaceServer::processPendingEvents()
{
    // User input waits, so a click cannot start another command in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* CUserInterfaceServer::activeEditor() const
{
    // Not activeSubWindow(), which is null while another program or a dialog has the focus.
    const QMdiSubWindow* frame = m_workspace ? m_workspace->currentSubWindow() : nullptr;
    return frame && !frame->isHidden() ? frame->widget() : nullptr;
}

void CUserInterfaceServer::rearrange(const std::function<void()>& work)
{
    // The popups are asked last, so none is closed when the work could not go ahead anyway.
    if (!NS_Utilities::mainThreadRunning() || !m_component.memory() || !NS_Utilities::cancelPopupWidgets())
        return;
    // Declared before the lock, so the lock is released first and the server is busy for as long
    // as it is held.
    const auto inUse = busy();
    const TMemoryLock lock(*m_component.memory());
    CAppServer::PrepareForBusyAction();
    work();
}

void CUserInterfaceServer::closeWindow(QWidget* window)
{
    if (!window || !NS_Utilities::mainThreadRunning())
        return;
    // Outlasts the mark set inside rearrange, to cover the events processed at the end. Each mark
    // restores the value it found, so they can be nested.
    const auto inUse = busy();
    TEditorFrame* frame = TEditorFrame::of(window);
    rearrange([&] { (frame ? frame : window)->close(); });
    processPendingEvents();
}

void CUserInterfaceServer::doCloseAllWindows()
{
    if (m_workspace)
        rearrange([this] { m_workspace->closeAllSubWindows(); });
}

void CUserInterfaceServer::doCascadeWindows()
{
    if (m_workspace)
        rearrange([this] { m_workspace->cascadeSubWindows(); });
}

void CUserInterfaceServer::doTileWindows()
{
    if (m_workspace)
        rearrange([this] { m_workspace->tileSubWindows(); });
}

void CUserInterfaceServer::destroyHiddenWindows()
{
    if (NS_Utilities::mainThreadRunning())
        m_windows.destroyHidden();
}
