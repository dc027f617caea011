/*
 * Registers the add-on behind the meter window and offers its menu entries, one for each page. The
 * entries are built at compile time from one template, so they differ only in caption, path,
 * shortcut, order and item number. The class does little more than pass them to its base with its
 * name and identifier.
 */
#include "addons/common/tabs/TTabAddOn.h"
#include "addons/vx9t_meter_addon/MeterIEditorExtensions.h"
#include "addons/vx9t_meter_addon/MeterPages.h"

namespace {

constexpr uint16_t kMenuGroup = 300;
constexpr uint16_t kMenuOrder = 900;
// All four entries open the one window.
constexpr EditorEntry kEntry{.menuGroup = kMenuGroup, .windowTag = "METER___", .windowIndex = 1};

constexpr EditorEntry entry(int index, const char* caption, const char* menuPath, const char* shortcut = nullptr)
{
    EditorEntry result = kEntry;
    result.caption = caption;
    result.menuPath = menuPath;
    result.shortcut = shortcut;
    // The index counts from 1, so the first entry gets menu order 901 and the last 904.
    result.menuOrder = uint16_t(kMenuOrder + index);
    result.item = index;
    return result;
}

constexpr EditorEntry kEntries[] = {
    entry(1, "Meter -INPUT METER", "&Windows[/]Meter[/]INPUT METER", "Ctrl+9"),
    entry(2, "Meter -OUTPUT METER", "&Windows[/]Meter[/]OUTPUT METER"),
    entry(3, "Meter -INPUT GR", "&Windows[/]Meter[/]INPUT GR"),
    entry(4, "Meter -OUTPUT GR", "&Windows[/]Meter[/]OUTPUT GR"),
};
// Entries and pages are matched by position. A page added to one table alone stops the build here,
// but a changed order does not.
static_assert(std::size(kEntries) == std::size(kMeterPages));

class MeterAddOn : public NSTabCommon::TTabAddOn<MeterIEditorExtensions> {
public:
    MeterAddOn() : TTabAddOn("MeterAddOn", AddOnIds::kMeterAddOn, kEntries) {}

    HRESULT Notify(int) override { return E_NOTIMPL; }
};

} // namespace

VX9T_ADD_ON(MeterAddOn)
