/*
 * Answers the queries and requests that reach the user interface server through its interface,
 * mostly from the component's add-on list, the registered windows and the popup list. Most lookups
 * end in one of two helpers: answer accepts null as a result, while answerIfFound counts it as a
 * miss. Requests that open, close or restore windows are passed on to the methods that do the
 * work, and closing everything depends on the order of its steps.
 */
#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/Module.h"
#include "genericeditor/TEditorFrame.h"
#include "utilities/Help.h"
#include "utilities/Threads.h"

namespace {

/// For the questions to which null is an answer too.
template <typename Type>
HRESULT answer(Type** out, std::type_identity_t<Type>* value)
{
    // Only a missing `out` makes the answer a no; a null value is still written and reported as
    // success.
    if (out)
        *out = value;
    return yesOrNo(out);
}

// The value is written even when it is null, so a miss clears the caller's pointer. Type is
// deduced from `out` alone, which lets a caller pass a plain nullptr as the value.
template <typename Type>
HRESULT answerIfFound(Type** out, std::type_identity_t<Type>* value)
{
    return yesOrNo(answer(out, value) == S_OK && value);
}

} // namespace

HRESULT CUserInterfaceServer::GetWorkspace(QWidget** out)
{
    return answer(out, m_workspace);
}

HRESULT CUserInterfaceServer::GetActiveEditorWindow(QWidget** out)
{
    return answer(out, activeEditor());
}

HRESULT CUserInterfaceServer::GetAddOnFolder(IGenericEditorPluginInterface* addOn, QString* out)
{
    for (const TAddOnDescriptor& descriptor : m_component.addOns()) {
        // A null add-on never matches. A match succeeds without `out` too, so the call can also
        // serve to ask whether an add-on belongs to the component.
        if (addOn && descriptor.addOn.get() == addOn) {
            if (out)
                *out = descriptor.folder.path();
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT CUserInterfaceServer::FindAddOn(const QUuid& id, IGenericEditorPluginInterface** out)
{
    // If two add-ons share an identifier, the first in load order is found.
    const auto found = std::ranges::find(m_component.addOns(), id, &TAddOnDescriptor::id);
    return answerIfFound(out, found == m_component.addOns().end() ? nullptr : found->addOn.get());
}

void* CUserInterfaceServer::QueryService(const QUuid& service)
{
    // Add-ons are asked in load order, and the first answer that is not null ends the search.
    for (const TAddOnDescriptor& descriptor : m_component.addOns()) {
        if (void* object = descriptor.addOn->QueryService(service))
            return object;
    }
    return nullptr;
}

HRESULT CUserInterfaceServer::FindEditorWindow(const QUuid& id, int index, QWidget** out)
{
    // Window indexes start at 1. A valid index without a window yields null and success, while 0
    // or less yields null and a no.
    return index > 0 ? answer(out, m_windows.find(windowKey(index, id))) : answerIfFound(out, nullptr);
}

HRESULT CUserInterfaceServer::OpenEditor(const QUuid& id, int index, QWidget** out, const QRect* geometry, bool show)
{
    QWidget* window = nullptr;
    // Nothing is opened without `out` or while the workspace is hidden; `window` then stays null
    // and the call ends as not found.
    if (out && m_workspace && m_workspace->isVisible())
        m_component.openEditors(0, show, id, index, &window, this, geometry);
    return answerIfFound(out, window);
}

HRESULT CUserInterfaceServer::ReparentEditorWindow(QWidget* window, QWidget* newParent, const QPoint& pos, bool show)
{
    if (!window)
        return E_FAIL;
    // What `pos` applies to: in the workspace the frame is moved, elsewhere the window itself.
    QWidget* moved = window;
    if (newParent && newParent == m_workspace) {
        if (TEditorFrame* frame = TEditorFrame::of(window)) {
            frame->join();
            moved = frame;
        } else {
            moved = new TEditorFrame(*m_workspace, *window, false);
        }
    } else {
        // Qt hides a widget when its parent changes, so the visibility has to be set afterwards. A
        // null parent makes it a top-level window.
        window->setParent(newParent);
    }
    moved->move(pos);
    window->setVisible(show);
    return S_OK;
}

HRESULT CUserInterfaceServer::CloseEditorWindow(QWidget* window)
{
    if (!NS_Utilities::mainThreadRunning())
        return E_FAIL;
    const auto inUse = busy();
    if (window) {
        closeWindow(window);
    } else {
        // A reopen that is queued or under way would fill the workspace again.
        if (m_reopenQueued)
            processPendingEvents();
        m_reopening = false;
        // Closing only hides a window that is kept on close, so the hidden ones are destroyed
        // last, once the events from the closing have been processed.
        doCloseAllWindows();
        processPendingEvents();
        destroyHiddenWindows();
    }
    return S_OK;
}

HRESULT CUserInterfaceServer::RestoreWindowLayout(bool fromPageBuffer)
{
    if (fromPageBuffer)
        restoreLayoutFromBuffer();
    else
        queueReopen(true);
    return S_OK;
}

HRESULT CUserInterfaceServer::GetPopupMenu(const QString& name, QMenu** out)
{
    return answer(out, popupMenu(name).popup);
}

HRESULT CUserInterfaceServer::FindPopupMenu(int id, QMenu** out)
{
    const auto found = std::ranges::find(std::as_const(m_popups), id, &PopupHolder::id);
    // An unknown identifier and a holder whose popup is null both end as not found.
    return answerIfFound(out, found == m_popups.cend() ? nullptr : found->popup.data());
}

HRESULT CUserInterfaceServer::RefreshMidiPorts()
{
    m_component.refreshMidiPorts();
    return S_OK;
}

HRESULT CUserInterfaceServer::CloseMainWindow()
{
    if (!m_workspace)
        return E_FAIL;
    // Success means that the top-level window was asked to close; it may still refuse.
    m_workspace->window()->close();
    return S_OK;
}

HRESULT CUserInterfaceServer::ShowHelp(const QString& name)
{
    // The name comes without its extension: "Setup" asks for Setup.pdf.
    NS_Utilities::ShowHelpDocumentation(Module::kProductName, nullptr, QStringLiteral("%1.pdf").arg(name),
                                        Module::handle());
    return S_OK;
}
