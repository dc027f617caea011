/*
 * Answers the host's requests about nine entries and opens their windows. A request for entries
 * 1-8 may first go to the add-on associated with the type that the unit runs; if there is none,
 * the entry is described from the table here and opens a window locked to a unit. Entry 9 never
 * goes to another add-on. Alongside, the notifications keep at most one menu helper, made when the
 * menus are built and dropped when the page is removed. Entries and items count the units from 1,
 * whereas the memory and the unit selector count from 0, so each call to those subtracts 1.
 */
#include "addons/vx9t_effect_addon/EFFECTAddOn.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/libHelper.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_effect_addon/EFFECTIEditorExtensions.h"
#include "addons/vx9t_effect_addon/EFFECTMenuHelper.h"
#include "interfaces/IClientServices.h"
#include "memapi/IMemAPI.h"
#include "memapi/IMemAPIxtnd.h"
#include "utilities/Threads.h"

#include <QMenu>

namespace {

constexpr int kUnits = 8;
constexpr int kRack = 9;
/// A request with this bit wants the rack's own window of a unit.
constexpr int kHighMark = 0x4000;
// Strips the mark from a request: 0x4003 becomes entry 3, 0x4009 entry 9.
constexpr int kIndexMask = 0x3FFF;
constexpr uint16_t kMenuGroup = 300;
constexpr uint16_t kFirstMenuOrder = 800;
constexpr short kEffectElement = 114;
constexpr short kEffectType = 10;

// The unit items' names are replaced before the menu first shows (EFFECTMenuHelper).
constexpr EditorEntry kUnitEntry{.caption = "Effect Editor - %1",
                                 .menuPath = "&Windows[/]Effect Editor[/]%1 - Effect",
                                 .menuGroup = kMenuGroup,
                                 .windowTag = "FX__EDIT"};
constexpr EditorEntry kRackEntry{.caption = "Effect Editor - %1",
                                 .shortcut = "Ctrl+8",
                                 .menuPath = "&Windows[/]Effect Editor[/]Effect Editor",
                                 .menuGroup = kMenuGroup,
                                 .menuOrder = kFirstMenuOrder};
constexpr std::array kEntries{kUnitEntry, kUnitEntry, kUnitEntry, kUnitEntry, kUnitEntry,
                              kUnitEntry, kUnitEntry, kUnitEntry, kRackEntry};

} // namespace

EFFECTAddOn::EFFECTAddOn() : TAddOn("EFFECTAddOn", AddOnIds::kEffectAddOn, kEntries) {}

EFFECTAddOn::~EFFECTAddOn() = default;

HRESULT EFFECTAddOn::Initialise(IMemAPI* memory, IClientServices* services)
{
    TAddOn::Initialise(memory, services);
    return services ? S_OK : E_FAIL;
}

HRESULT EFFECTAddOn::Notify(int event)
{
    if (event == kPageRemoved)
        m_menuHelper.reset();
    if (event != kMenusBuilt)
        return S_OK;
    // A rebuild starts without a helper, so none is left over when no menu is found below.
    m_menuHelper.reset();
    QMenu* menu = nullptr;
    if (NS_Utilities::mainThreadRunning() && services())
        services()->GetPopupMenu(QStringLiteral("Effect Editor"), &menu);
    if (menu && memory()) {
        m_menuHelper = std::make_unique<EFFECTMenuHelper>(memory(), menu, services());
        // Titles the items at once; later showings of the menu reach the helper through its own
        // connection.
        m_menuHelper->effectMenuActivated();
    }
    return S_OK;
}

EditorDescriptor* EFFECTAddOn::GetEditorInfo(int index, HRESULT* err)
{
    return describe(index, true, err);
}

EditorDescriptor* EFFECTAddOn::GetMenuEditorInfo(int index, HRESULT* err)
{
    return describe(index, false, err);
}

EditorDescriptor* EFFECTAddOn::describe(int index, bool delegating, HRESULT* err)
{
    const bool highMark = index >= kHighMark;
    const int entry = index & kIndexMask;
    EditorDescriptor* record = nullptr;
    // An answer that holds null still ends the search here, since delegated() has then set the
    // error itself. Only an empty optional goes on to the table.
    if (entry >= 1 && entry <= kUnits && delegating) {
        if (const std::optional answer = delegated(entry, err))
            return *answer;
    }
    // The mark bars a unit's record from the table, but not the rack's: 3 and 0x4009 get one,
    // while 0x4003 ends with null and a failure unless a delegate answered above.
    if (entry == kRack || (entry >= 1 && entry <= kUnits && !highMark)) {
        record = TAddOn::GetEditorInfo(entry, nullptr);
        *record->caption = record->caption->arg(entry);
        // The rack gets 800 and unit 3 gets 803, which keeps the units behind the rack and in
        // their own order.
        record->menuOrder = uint16_t(kFirstMenuOrder + (entry == kRack ? 0 : entry));
        if (entry != kRack) {
            *record->menuPath = record->menuPath->arg(entry);
            // The menu helper counts on this separator: with the rack's item it makes unit 1 the
            // third action.
            if (entry == 1)
                record->flags |= EditorSeparatorBefore;
        }
    }
    setError(err, yesOrNo(record));
    return record;
}

std::optional<EditorDescriptor*> EFFECTAddOn::delegated(int unit, HRESULT* err)
{
    IMemAPI* memory = this->memory();
    auto* effects = dynamic_cast<IMemAPIxtnd*>(memory);
    if (!effects || !services())
        return std::nullopt;
    int type = memory->MAPI_getValue(kEffectElement, kEffectType, short(unit - 1), 0, nullptr);
    // Takes the stored type by address, so the association is looked up with what the extension
    // makes of it, not with the raw value.
    effects->MAPI_effectType(nullptr, &type, nullptr);
    QUuid id;
    int editor = 0;
    if (memory->MAPI_getAssociatedEditor(kEffectElement, kEffectType, short(unit - 1), type, id, editor) != S_OK ||
        id.isNull() || editor < 1)
        return std::nullopt;
    IGenericEditorPluginInterface* addOn = nullptr;
    if (services()->FindAddOn(id, &addOn) != S_OK || !addOn)
        return std::nullopt;
    // An add-on that knows the type but answers nothing opens nothing: the rack's own window would be the wrong one.
    EditorDescriptor* record = addOn->GetEditorInfo(editor, err);
    if (!record) {
        setError(err, E_FAIL);
        return nullptr;
    }
    record->delegate = addOn;
    // The unit counted from 1, as SelectEditorItem() takes it.
    record->item = unit;
    return record;
}

QWidget* EFFECTAddOn::CreateEditor(int index, HRESULT* err)
{
    // A unit's window needs the memory and the services, so a known entry may still give none.
    QWidget* window = TAddOn::CreateEditor(index & kIndexMask, err);
    setError(err, yesOrNo(window));
    return window;
}

QWidget* EFFECTAddOn::createWindow(int index)
{
    // Only the rack's window may open before the memory and the services are there.
    if (index != kRack && (!memory() || !services()))
        return nullptr;
    auto* window = new EFFECTIEditorExtensions(index != kRack, this);
    NSLibraryCommon::libHelper::create(window, services(), window->findChild<QObject*>("library_button"),
                                       NSLibraryCommon::kEffectLibrary);
    return window;
}

HRESULT EFFECTAddOn::SelectEditorItem(QWidget* window, int item)
{
    auto* effect = dynamic_cast<EFFECTIEditorExtensions*>(window);
    // Items 1-8 become units 0-7; anything else, or a window of another class, fails without a
    // change.
    if (!effect || item < 1 || item > kUnits)
        return E_FAIL;
    effect->units().select(item - 1);
    return S_OK;
}

VX9T_ADD_ON(EFFECTAddOn)
