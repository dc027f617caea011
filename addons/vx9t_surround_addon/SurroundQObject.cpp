/*
 * Sets the check mark and the enabled state of two menu items from the memory's online flags, just
 * before the host's menu opens.
 */
#include "addons/vx9t_surround_addon/SurroundQObject.h"

#include "interfaces/IClientServices.h"
#include "memapi/IMemAPI.h"

#include <QMenu>

void SurroundQObject::menuAboutToShow()
{
    QMenu* popup = nullptr;
    if (m_services.GetPopupMenu(kMenu, &popup) != S_OK || !popup)
        return;
    const QList<QAction*> items = popup->actions();
    // The offline item has the higher index, so this check covers both items.
    if (items.size() <= kOfflineEditItem)
        return;
    QAction* offlineEdit = items.at(kOfflineEditItem);
    // The host's items are not checkable by themselves.
    offlineEdit->setCheckable(true);
    offlineEdit->setChecked(!(m_memory.MAPI_online() & kOnlineEditing));
    // All bits of kOnline must be set, not just one of them.
    items.at(kResynchronizeItem)->setEnabled((m_memory.MAPI_online() & kOnline) == kOnline);
}
