/*
 * Saves the open editor windows as a layout and opens them again later. Loading a layout opens
 * nothing: it fills the pending list, and queueReopen posts one call that takes the windows from
 * its front one at a time. Events run between the windows, so the page may go or another reopen
 * may begin, and the steps test for that. The memory lock guards the pending list and the page
 * buffer, but is not held while events are processed here.
 */
#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/TEditorFrame.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/CAppServer.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"
#include "utilities/Widgets.h"

#include <QDataStream>

namespace {

/// For a window that was saved with a height of one pixel.
constexpr int kFallbackHeight = 100;
/// As far as a window system's coordinates reach.
constexpr QRect kPlane{QPoint{INT16_MIN, INT16_MIN}, QPoint{INT16_MAX, INT16_MAX}};

/// Nothing for a rectangle that no window can have had. Such a window opens where a new one would.
std::optional<QRect> usablePlacement(QRect saved)
{
    // QRect counts both edges as inside, so a rectangle with top equal to bottom is one pixel high
    // and not empty. It passes this test and gets its fallback height below.
    if (!kPlane.contains(saved.topLeft()) || !kPlane.contains(saved.bottomRight()) || saved.isEmpty())
        return std::nullopt;
    if (saved.top() == saved.bottom())
        saved.setHeight(kFallbackHeight);
    return saved;
}

} // namespace

HRESULT CUserInterfaceServer::windowLayout(bool load, QDataStream& stream)
{
    if (!load) {
        // During a reopen the workspace shows only part of the layout, so an empty one is written
        // instead of a partial one.
        writeLayout(stream, m_reopening ? WindowLayout() : currentLayout());
    } else if (!m_reopening && m_component.memory()) {
        // Reading and choosing ports are done before the lock, which then covers only the
        // exchange.
        WindowLayout layout = readLayout(stream);
        m_component.selectPreferredPorts();
        const TMemoryLock lock(*m_component.memory());
        m_pendingLayout = std::move(layout);
        // The loaded layout replaces the buffered one, which restoreLayoutFromBuffer would
        // otherwise load over it.
        m_pageBuffer.clear();
    }
    return S_OK;
}

WindowLayout CUserInterfaceServer::currentLayout()
{
    if (!m_component.memory() || !m_workspace)
        return {};
    const TMemoryLock lock(*m_component.memory());
    WindowLayout layout;
    for (const TEditorFrame* frame : TEditorFrame::shownIn(*m_workspace)) {
        if (const std::optional<SavedWindow> saved = savedForm(*frame->widget()))
            layout.push_back(*saved);
    }
    return layout;
}

// Gives nothing for a window that a key could not bring back: one without extensions or add-on,
// one kept out of the workspace, or one with index 0, which in a key means the default editors.
std::optional<SavedWindow> CUserInterfaceServer::savedForm(QWidget& window)
{
    auto* extensions = dynamic_cast<IEditorExtensions*>(&window);
    IGenericEditorPluginInterface* addOn = nullptr;
    const int index = m_windows.indexOf(&window);
    if (!extensions || FAILED(extensions->GetAddOn(&addOn)) || !addOn || index == 0)
        return std::nullopt;
    if (const TEditorRecord entry(*addOn, index, TEditorRecord::kForOpening);
        !entry || entry->flags & EditorNotInWorkspace)
        return std::nullopt;
    // The identifier comes from the entry as the menus see it, because buildAddOnMenus gives the
    // descriptors theirs from the same kind of entry.
    const TEditorRecord menuEntry(*addOn, index, TEditorRecord::kForMenu);
    if (!menuEntry)
        return std::nullopt;

    SavedWindow saved{windowKey(index, menuEntry->addOnId),
                      TEditorFrame::of(&window)->placement(),
                      {},
                      uint(window.windowState().toInt())};
    extensions->SavePrivateData(&saved.privateState);
    return saved;
}

void CUserInterfaceServer::saveLayoutToBuffer()
{
    if (!m_component.memory())
        return;
    // currentLayout locks the memory again below this, so the lock must allow the same thread to
    // take it more than once.
    const TMemoryLock lock(*m_component.memory());
    // A layout that is still waiting to be opened is the one to come back to.
    if (m_reopening || !m_workspace || !m_pendingLayout.empty() || !m_pageBuffer.isEmpty())
        return;
    QDataStream stream(&m_pageBuffer, QIODevice::WriteOnly);
    windowLayout(false, stream);
}

void CUserInterfaceServer::restoreLayoutFromBuffer()
{
    if (!NS_Utilities::mainThreadRunning() || !m_component.memory())
        return;
    const TMemoryLock lock(*m_component.memory());
    // Taken out first, because windowLayout clears the member while the stream is still in use.
    if (const QByteArray buffer = std::exchange(m_pageBuffer, {}); !buffer.isEmpty()) {
        QDataStream stream(buffer);
        windowLayout(true, stream);
    }
    // Needed with an empty buffer too: a document may have left a pending layout, or this may be
    // the first showing.
    queueReopen(false);
}

bool CUserInterfaceServer::queueReopen(bool force)
{
    if (!m_component.memory())
        return false;
    const TMemoryLock lock(*m_component.memory());
    const bool pending = !m_pendingLayout.empty();
    // The exchange must stay last. If it set the flag while another condition failed, nothing
    // would be posted to clear it, and later reopens would be blocked.
    if ((pending || force || m_firstShowing) && !m_reopening && !m_reopenQueued.exchange(true))
        TMarshallEvent::post(this, [this] { UI_reopenSavedEditorWindows(); });
    return pending;
}

std::optional<SavedWindow> CUserInterfaceServer::takePendingWindow()
{
    const TMemoryLock lock(*m_component.memory());
    if (m_pendingLayout.empty() || !m_workspace || m_component.isClosingDown())
        return std::nullopt;
    const SavedWindow saved = m_pendingLayout.front();
    // Removed before it is opened, so an abandoned reopen leaves the remaining windows for the
    // next one.
    m_pendingLayout.pop_front();
    return saved;
}

bool CUserInterfaceServer::UI_reopenSavedEditorWindows()
{
    if (!NS_Utilities::mainThreadRunning())
        return false;
    // Cleared before the workspace is tested, so that a call that finds no page does not block the
    // next post.
    m_reopenQueued = false;
    if (!m_workspace || m_component.isClosingDown())
        return false;

    const auto inUse = busy();
    CAppServer::PrepareForBusyAction();
    m_firstShowing = false;
    // While this is set, loading is refused. The flag alone cannot identify a run, since a reopen
    // begun within this one sets it again; the number below tells them apart.
    m_reopening = true;
    // The host's calls arrive between the windows, and may abandon this reopen and even begin the next.
    const auto goesOn = [this, number = ++m_reopenNumber] { return m_reopening && m_reopenNumber == number; };
    bool reopenedAny = false;
    for (std::optional<SavedWindow> saved; goesOn() && (saved = takePendingWindow()); reopenedAny = true)
        reopen(*saved);
    // Index 0 with a null identifier asks for the editors that open by default.
    if (!reopenedAny)
        openByKey(windowKey(kDefaultEditors, QUuid()), nullptr, 0);

    if (goesOn()) {
        destroyHiddenWindows();
        // A window that stays on top may have come back after others, over their title bars.
        for (TEditorFrame* frame : TEditorFrame::shownIn(*m_workspace))
            frame->fitIntoView();
        // Cleared before the add-ons are told, so that a layout saved in answer to the notice is
        // not written empty.
        m_reopening = false;
        m_component.notifyAddOns(kWindowsReopened);
    }
    return reopenedAny;
}

void CUserInterfaceServer::reopen(const SavedWindow& saved)
{
    const std::optional placement = usablePlacement(saved.geometry);
    QWidget* window = openByKey(saved.key, placement ? &*placement : nullptr, NS_Utilities::kControlBit);
    // The workspace is tested again because openByKey processes events, during which the page may
    // go.
    if (auto* privateData = dynamic_cast<IPersistPrivateData*>(window); privateData && m_workspace) {
        const TMemoryLock lock(*m_component.memory());
        privateData->RestorePrivateData(&saved.privateState);
    }
    processPendingEvents();
}

QWidget* CUserInterfaceServer::openByKey(const QString& key, const QRect* geometry, int modifiers)
{
    const QStringList parts = key.split(';', Qt::SkipEmptyParts);
    // A key is an index and an identifier with a semicolon between them. If either is missing,
    // nothing opens.
    if (parts.size() < 2)
        return nullptr;
    QWidget* opened = nullptr;
    m_component.openEditors(modifiers, true, QUuid::fromString(parts[1]), parts[0].toInt(), &opened, this, geometry);
    // The events may delete the new window. The guarded pointer then becomes null, and the caller
    // gets null and not a dangling pointer.
    const QPointer window = opened;
    processPendingEvents();
    return window;
}
