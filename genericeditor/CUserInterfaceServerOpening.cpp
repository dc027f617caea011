/*
 * Opens add-on editors, either one entry by its index or the whole set of an add-on's default
 * editors. openEditor copies what it needs of each record into an Entry, finds or creates the
 * window, and then runs it as a dialog or brings it up in the workspace. The Request carries the
 * caller's wishes unchanged through these steps. Add-on code runs in between and may delete a
 * window, so window pointers that must outlive such a call are held in a QPointer and tested
 * again.
 */
#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/Module.h"
#include "genericeditor/TEditorFrame.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/CAppServer.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

/// The bits above these are the add-on's own.
constexpr int kIndexMask = 0x3FFF;

} // namespace

struct CUserInterfaceServer::Request {
    bool show;
    bool defaultsOnly;
    const QRect* geometry;
    TEditorRecord::View view;
};

/// What is needed of an entry's record, which goes back to its add-on before a window is made.
struct CUserInterfaceServer::Entry {
    IGenericEditorPluginInterface* addOn;
    int index;
    int windowIndex;
    QString key;
    int item;
    QString caption;
    uint16_t flags;

    bool has(EditorFlag flag) const { return flags & flag; }
};

void CUserInterfaceServer::editor_helper(quint32 index, TAddOnDescriptor* descriptor, quint32 modifierFlags)
{
    // Without an out pointer a dialog is never handed over to the caller, and without a geometry a
    // new frame is cascaded.
    openEditor(true, int(index), *descriptor, nullptr, nullptr, int(modifierFlags));
}

void CUserInterfaceServer::openEditor(bool show, int index, TAddOnDescriptor& descriptor, QWidget** out,
                                      const QRect* geometry, int modifiers)
{
    if (out)
        *out = nullptr;
    if (!m_component.memory())
        return;
    const auto inUse = busy();
    const Request request{show, index == kDefaultEditors, geometry,
                          modifiers & NS_Utilities::kControlBit ? TEditorRecord::kForMenu : TEditorRecord::kForOpening};
    // A single entry is a range of one: index 3 runs from 3 to 3, while an add-on with five
    // entries runs from 1 to 5 in defaults mode.
    const int last = request.defaultsOnly ? descriptor.addOn->GetEditorCount(nullptr) : index;

    QPointer<QWidget> opened;
    // The counter is wider than int, so that stepping past an index of INT_MAX ends the loop
    // instead of overflowing.
    for (int64_t next = request.defaultsOnly ? 1 : index; next <= last; ++next) {
        const std::optional<Entry> entry = readEntry(descriptor, int(next), request);
        if (!entry)
            continue;
        if (entry->has(EditorCloseSiblings))
            closeSiblings(*entry, request.view);
        if (!entry->has(EditorNotInWorkspace) && !entry->has(EditorNoLock))
            CAppServer::PrepareForBusyAction();

        IEditorExtensions* extensions = nullptr;
        QWidget* existing = entry->has(EditorSingleInstance) ? m_windows.find(entry->key) : nullptr;
        QWidget* window = existing ? existing : createEditor(*entry, request, extensions);
        if (!window)
            continue;
        // A dialog that is running already is left to itself.
        if (entry->has(EditorNotInWorkspace) && !(out && entry->has(EditorHandOver))) {
            if (!existing)
                execute(*window, extensions);
            // A dialog ends the loop, so default editors that come after it are not opened.
            break;
        }
        // Guarded before the add-on is called: if SelectEditorItem deletes the window, the test
        // below skips the showing. With several default editors, the last one to get here is what
        // the caller receives.
        opened = window;
        entry->addOn->SelectEditorItem(window, entry->item);
        if (opened && show)
            bringUp(*opened, *entry);
    }
    if (out)
        *out = opened;
}

std::optional<CUserInterfaceServer::Entry> CUserInterfaceServer::readEntry(TAddOnDescriptor& descriptor, int index,
                                                                           const Request& request)
{
    const TEditorRecord record(*descriptor.addOn, index, request.view);
    // In defaults mode an entry without EditorOpenByDefault is passed over; one that was asked for
    // by its index needs no such flag.
    if (!record || (request.defaultsOnly && !(record->flags & EditorOpenByDefault)))
        return std::nullopt;
    // An entry without a window index of its own uses its masked index: 0x4003 & 0x3FFF gives 3.
    // An item of 0 falls back in the same way.
    const int windowIndex = record->windowIndex >= 1 ? record->windowIndex : index & kIndexMask;
    return Entry{.addOn = &record.owner(),
                 .index = index,
                 .windowIndex = windowIndex,
                 .key = windowKey(windowIndex, record->addOnId),
                 .item = record->item != 0 ? record->item : index & kIndexMask,
                 .caption = record->caption ? *record->caption : Module::kProductName,
                 .flags = record->flags};
}

void CUserInterfaceServer::closeSiblings(const Entry& entry, TEditorRecord::View view)
{
    for (int sibling = 1; sibling <= entry.addOn->GetEditorCount(nullptr); ++sibling) {
        if (sibling == entry.index)
            continue;
        // Read in the same view as the entry itself. A number without a record is passed over.
        if (const TEditorRecord record(*entry.addOn, sibling, view); record)
            closeWindow(m_windows.find(windowKey(sibling, record->addOnId)));
    }
}

QWidget* CUserInterfaceServer::createEditor(const Entry& entry, const Request& request, IEditorExtensions*& extensions)
{
    if (!m_workspace)
        return nullptr;
    if (!quotaAvailable()) {
        // This attempt fails all the same; destroying the hidden windows can only make room for a
        // later one.
        destroyHiddenWindows();
        NS_Utilities::warnOfTooManyWindows(m_workspace->parentWidget(), entry.caption);
        return nullptr;
    }

    // Held to the end of the method, through the creation, the query for extensions and the
    // framing, but released before openEditor runs a dialog.
    std::optional<TMemoryLock> lock;
    if (!entry.has(EditorNoLock))
        lock.emplace(*m_component.memory());
    const QPointer window = entry.addOn->CreateEditor(entry.windowIndex, nullptr);
    if (!window)
        return nullptr;

    // Most windows have the size from the application already; for one that has not, every widget is resolved again.
    if (QFont font = window->font(); font.pointSize() != Theme::kEditorPointSize) {
        font.setPointSize(Theme::kEditorPointSize);
        window->setFont(font);
    }
    // Must come before the add, which registers this very window under the key. Only the first
    // window under a key is kept on close; a second one beside it keeps the close behaviour that
    // its add-on gave it.
    if (entry.has(EditorKeepOnClose) && !m_windows.find(entry.key))
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_windows.add(*window, entry.key, entry.windowIndex);
    const auto spared = m_windows.spare(*window);
    // Asked once: an add-on may make a new object for each answer.
    extensions = entry.addOn->GetEditorExtensions(window, nullptr);
    if (extensions)
        extensions->SetMemAPI(m_component.memory());

    // Window and workspace are tested again because the add-on has been called since. A window
    // that already has a parent keeps it and gets no frame.
    if (window && m_workspace && !window->parentWidget() && !entry.has(EditorNotInWorkspace)) {
        auto* frame = new TEditorFrame(*m_workspace, *window, entry.has(EditorToolWindow),
                                       request.show ? nullptr : m_waitingRoom.get());
        if (request.geometry)
            frame->setPlacement(*request.geometry);
        else
            frame->cascade();
        window->setVisible(request.show);
    }
    return window;
}

void CUserInterfaceServer::execute(QWidget& window, IEditorExtensions* extensions)
{
    // Execute may destroy the window, and the reference would then dangle, so discard is reached
    // only if the window still exists. Without extensions it is discarded at once.
    const QPointer guarded = &window;
    const auto spared = m_windows.spare(window);
    if (extensions)
        extensions->Execute();
    if (guarded)
        m_windows.discard(window);
}

void CUserInterfaceServer::bringUp(QWidget& window, const Entry& entry)
{
    TEditorFrame* frame = TEditorFrame::of(&window);
    // A window without a frame, such as a dialog handed over to the caller, has no placement to
    // restore.
    if (!frame)
        return window.show();
    // Only a hidden frame goes back to its remembered place; a visible one stays where the user
    // has put it.
    if (const QRect remembered = m_windows.rememberedPlacement(entry.key); frame->isHidden() && remembered.isValid())
        frame->setPlacement(remembered);
    // A show may come from a larger screen, and the workspace may have shrunk since the window was closed.
    frame->fitIntoView();
    window.show();
    frame->show();
    frame->activate();
}
