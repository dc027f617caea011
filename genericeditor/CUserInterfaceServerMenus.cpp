/*
 * Builds the popups of the menu bar from the add-ons' entries and adds the server's own Windows
 * and View items. popupMenu finds or makes each popup by its name, so entries from several add-ons
 * and from the server can share one. buildViewMenu looks at whether the Windows popup is already
 * in the bar, which addMenuItem decides, so the add-on menus must be built before it. dropMenus
 * undoes all this when the page changes.
 */
#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/TEditorFrame.h"
#include "genericeditor/TSlotRouter.h"
#include "memapi/IMemAPI.h"
#include "utilities/CLayerHandler.h"
#include "utilities/layerBase.h"

namespace {

constexpr int kWindowsMenuId = 80;
constexpr int kCloseAllId = 81;
constexpr int kCloseId = 82;
constexpr char kViewMenu[] = "&View";
constexpr char kPathSeparator[] = "[/]";

CLayerHandler* layerHandlerOf(QWidget* window)
{
    auto* layers = dynamic_cast<layerBase*>(window);
    return layers ? layers->layerHandler() : nullptr;
}

} // namespace

struct CUserInterfaceServer::MenuEntry {
    TEditorRecord record;
    TAddOnDescriptor* descriptor;
    int index;

    // Group counts first, then order, then path: group 1 with order 9 comes before group 2 with
    // order 1. The path is dereferenced, so only records that have one may be sorted.
    auto sortKey() const { return std::tie(record->menuGroup, record->menuOrder, *record->menuPath); }
};

PopupHolder& CUserInterfaceServer::popupMenu(const QString& name, int id)
{
    // The name is the whole key, so paths that use the same level name share one popup, at
    // whatever depth.
    PopupHolder& holder = m_popups[name];
    // The pointer becomes null if the popup was deleted elsewhere. Replacing the whole holder also
    // resets its inserted mark, so the new popup is put into the bar again.
    if (!holder.popup)
        holder = {new QMenu(name, m_workspace)};
    holder.id = id;
    return holder;
}

void CUserInterfaceServer::dropMenus()
{
    // The map is emptied before the first popup is deleted, so a lookup from then on cannot find
    // an old one.
    for (const PopupHolder& holder : std::exchange(m_popups, {})) {
        // A menu whose item is still running must outlive that call, and goes with the workspace.
        if (m_busy && holder.popup)
            holder.popup->setEnabled(false);
        else
            delete holder.popup;
    }
    m_closeItems.clear();
}

void CUserInterfaceServer::buildAddOnMenus()
{
    // Every identifier first, so that an add-on's menu item may depend on another add-on being there. Only an entry
    // as the menus see it gives one: an add-on that offers the menus nothing is not found by its identifier.
    for (TAddOnDescriptor& descriptor : m_component.addOns()) {
        if (const TEditorRecord first(*descriptor.addOn, 1, TEditorRecord::kForMenu); first)
            descriptor.id = first->addOnId;
    }
    std::vector<MenuEntry> entries;
    for (TAddOnDescriptor& descriptor : m_component.addOns()) {
        // Entries count from 1, because index 0 stands for the default editors.
        for (int index = 1, count = descriptor.addOn->GetEditorCount(nullptr); index <= count; ++index) {
            TEditorRecord record(*descriptor.addOn, index, TEditorRecord::kForMenu);
            if (!record)
                continue;
            descriptor.id = record->addOnId;
            if (IMemAPI* memory = m_component.memory(); memory && record->windowTag[0] != '\0')
                memory->MAPI_registerWindowControl(record->windowTag, record->addOnId, record->windowTagParam);
            // The window tag is registered above even for an entry without a path, which gets no
            // menu item. The record is moved from here and must not be read afterwards.
            if (record->menuPath)
                entries.push_back({std::move(record), &descriptor, index});
        }
    }
    // Items are appended in this order, so entries of all add-ons are sorted together before the
    // first is added.
    std::ranges::sort(entries, {}, &MenuEntry::sortKey);
    for (const MenuEntry& entry : entries)
        addMenuItem(entry);
}

void CUserInterfaceServer::addMenuItem(const MenuEntry& entry)
{
    // "File[/]Import[/]Wave" gives the popup File, in it the popup Import, and in that the item
    // Wave. A path with one part names no popup and is skipped.
    QStringList levels = entry.record->menuPath->split(kPathSeparator, Qt::SkipEmptyParts);
    if (levels.size() < 2)
        return;
    const QString text = levels.takeLast();

    QWidget* parent = m_menuBar;
    QMenu* popup = nullptr;
    for (const QString& level : std::as_const(levels)) {
        PopupHolder& holder = popupMenu(level, entry.record->popupId);
        popup = holder.popup;
        // The exchange marks a popup at its first use, so later entries do not add it again.
        // Without a menu bar the top popup stays unmarked, but its submenus are still put into it.
        if (parent && !std::exchange(holder.inserted, true)) {
            popup->menuAction()->setData(holder.id);
            parent->addAction(popup->menuAction());
        }
        parent = popup;
    }

    // At least one level is left once the text is taken, so popup is set. An empty popup gets no
    // separator, which would stand at its top.
    if (entry.record->flags & EditorSeparatorBefore && !popup->actions().isEmpty())
        popup->addSeparator();
    QAction* item = popup->addAction(text);
    item->setData(entry.record->itemId);
    if (entry.record->shortcut)
        item->setShortcut(*entry.record->shortcut);
    // The triggered signal does not say which entry was chosen, so a router made with the
    // descriptor and index stands between the item and editor_helper.
    auto* router = new TSlotRouter(item, *entry.descriptor, entry.index);
    connect(item, &QAction::triggered, router, &TSlotRouter::menuActionRouter);
    connect(router, &TSlotRouter::trigger_editor_helper, this, &CUserInterfaceServer::editor_helper);
}

void CUserInterfaceServer::buildWindowsMenu()
{
    QMenu* popup = popupMenu(tr("&Windows"), kWindowsMenuId).popup;
    // The server's items go above the add-ons' entries. In an empty popup value(0) is null, and
    // the separator is simply appended.
    QAction* separator = popup->insertSeparator(popup->actions().value(0));
    const auto insert = [&](const QString& text, QKeyCombination keys, int id, auto slot) {
        auto* item = new QAction(text, popup);
        item->setShortcut(keys);
        item->setData(id);
        connect(item, &QAction::triggered, this, slot);
        // The shortcut must work for a window that is opened after the menu last found none.
        connect(popup, &QMenu::aboutToHide, item, [item] { item->setEnabled(true); });
        popup->insertAction(separator, item);
        m_closeItems.append(item);
    };
    insert(tr("Close"), Qt::CTRL | Qt::Key_W, kCloseId, &CUserInterfaceServer::doCloseWindow);
    insert(tr("Close All"), Qt::CTRL | Qt::ALT | Qt::Key_W, kCloseAllId, &CUserInterfaceServer::doCloseAllWindows);
    connect(popup, &QMenu::aboutToShow, this, &CUserInterfaceServer::windowsMenuAboutToShow);
}

void CUserInterfaceServer::windowsMenuAboutToShow()
{
    popupMenu(tr("&Windows"), kWindowsMenuId);
    const bool anyShown = m_workspace && !TEditorFrame::shownIn(*m_workspace).isEmpty();
    for (QAction* item : std::as_const(m_closeItems)) {
        // An item may have been deleted with its popup, which leaves null in the list.
        if (item)
            item->setEnabled(anyShown);
    }
}

void CUserInterfaceServer::buildViewMenu()
{
    PopupHolder& view = popupMenu(kViewMenu);
    if (m_menuBar && !std::exchange(view.inserted, true)) {
        const PopupHolder windows = m_popups.value(tr("&Windows"));
        // Placed before the Windows popup if that is in the bar; a null action appends it at the
        // end.
        m_menuBar->insertMenu(windows.inserted ? windows.popup->menuAction() : nullptr, view.popup);
    }
    connect(view.popup, &QMenu::aboutToShow, this, &CUserInterfaceServer::layerMenuAboutToShow);

    // For a window without layers the menu would open empty.
    QAction* title = view.popup->menuAction();
    // Without an active window the cast of null gives null, so the title is disabled then too.
    const auto followActiveWindow = [this, title] { title->setEnabled(layerHandlerOf(activeEditor())); };
    // The title as context ends the connection when the popup is deleted, while the workspace may
    // live on.
    connect(m_workspace, &QMdiArea::subWindowActivated, title, followActiveWindow);
    // The signal comes only with the next change, so the present state is set by hand.
    followActiveWindow();
}

void CUserInterfaceServer::layerMenuAboutToShow()
{
    QMenu* menu = popupMenu(kViewMenu).popup;
    // Filled anew at each opening, so the entries belong to the window that is active now.
    menu->clear();
    QWidget* window = activeEditor();
    if (CLayerHandler* handler = layerHandlerOf(window))
        handler->populateLayerMenu(menu, dynamic_cast<layerBase*>(window));
}
