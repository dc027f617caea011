/*
 * Describes the windows and commands of this add-on to the host and makes the window for an entry
 * when asked. An entry is known by its index, both in the table and in createWindow. Two entries
 * sit in the synchronisation menu, and followMenu ties that menu to an updater which runs whenever
 * it is about to open.
 */
#include "addons/vx9t_surround_addon/SurroundAddOn.h"

#include "addons/common/AddOnIds.h"
#include "addons/vx9t_surround_addon/AskUser2SyncIEditorExtensions.h"
#include "addons/vx9t_surround_addon/PairingIEditorExtensions.h"
#include "addons/vx9t_surround_addon/SurroundEntries.h"
#include "addons/vx9t_surround_addon/SurroundIEditorExtensions.h"
#include "addons/vx9t_surround_addon/SurroundQObject.h"
#include "addons/vx9t_surround_addon/SyncIEditorExtensions.h"
#include "interfaces/IClientServices.h"
#include "memapi/IMemAPI.h"

#include <QMenu>

namespace {

constexpr uint16_t kWindowsMenu = 300;
constexpr uint16_t kSynchronizationMenu = 400;
constexpr uint16_t kHandedOver = EditorNotInWorkspace | EditorHandOver;

// The order is part of the contract: an entry's position is the index that GetEditorInfo and
// createWindow receive.
constexpr EditorEntry kEntries[] = {
    {.caption = "Surround",
     .shortcut = "Ctrl+6",
     .menuPath = "&Windows[/]Surround Editor",
     .menuGroup = kWindowsMenu,
     .menuOrder = 601,
     .windowTag = "SURREDIT"},
    {.caption = "Pairing?", .flags = EditorSingleInstance | kHandedOver},
    {.caption = "Sync",
     .shortcut = "Ctrl+1",
     .menuPath = "&Windows[/]Sync",
     .menuGroup = kWindowsMenu,
     .menuOrder = 100,
     .flags = EditorSingleInstance | EditorToolWindow,
     .windowTag = "SYNC____",
     .windowTagParam = 2},
    {.menuPath = "&Synchronization[/]Offline Edit", .menuGroup = kSynchronizationMenu, .menuOrder = 200},
    {.menuPath = "&Synchronization[/]Re-Synchronize...",
     .menuGroup = kSynchronizationMenu,
     .menuOrder = 100,
     .flags = kHandedOver},
};

} // namespace

SurroundAddOn::SurroundAddOn() : TAddOn("SurroundAddOn", AddOnIds::kSurroundAddOn, kEntries) {}

// Defined here, where SurroundQObject is a complete type, as the unique_ptr needs to delete it.
SurroundAddOn::~SurroundAddOn() = default;

EditorDescriptor* SurroundAddOn::GetEditorInfo(int index, HRESULT* err)
{
    if (index == kOfflineEdit)
        followMenu();
    return TAddOn::GetEditorInfo(index, err);
}

void SurroundAddOn::followMenu()
{
    // Tried again at each description until both services are there, then made once.
    if (!m_menuUpdater && services() && memory())
        m_menuUpdater = std::make_unique<SurroundQObject>(*services(), *memory());
    QMenu* popup = nullptr;
    // An updater implies that services() was set. If the menu does not exist yet, a later
    // description connects it.
    if (m_menuUpdater && services()->GetPopupMenu(SurroundQObject::kMenu, &popup) == S_OK && popup) {
        // The host describes the entry again for every menu build and every opening.
        QObject::connect(popup, &QMenu::aboutToShow, m_menuUpdater.get(), &SurroundQObject::menuAboutToShow,
                         Qt::UniqueConnection);
    }
}

QWidget* SurroundAddOn::createWindow(int index)
{
    switch (index) {
    case kSurroundEditor:
        return new SurroundIEditorExtensions(this);
    case kPairingDialog:
        return new PairingIEditorExtensions;
    case kSyncWindow:
        return new SyncIEditorExtensions(this);
    case kOfflineEdit:
        // The exclusive or flips the online editing bit and leaves the others alone. This entry is
        // a command, so no window comes back.
        if (memory())
            memory()->MAPI_setOnline(memory()->MAPI_online() ^ kOnlineEditing);
        return nullptr;
    case kResynchronize:
        return new AskUser2SyncIEditorExtensions(this);
    default:
        return nullptr;
    }
}

VX9T_ADD_ON(SurroundAddOn)
