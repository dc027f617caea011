#include "addons/common/TAddOn.h"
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
static_assert(std::size(kEntries) == std::size(kMeterPages));

class MeterAddOn : public TAddOn {
public:
    MeterAddOn() : TAddOn("MeterAddOn", AddOnIds::kMeterAddOn, kEntries) {}

    HRESULT Notify(int) override { return E_NOTIMPL; }

    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        if (err)
            *err = S_OK;
        return qobject_cast<MeterIEditorExtensions*>(window);
    }

    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        auto* meters = qobject_cast<MeterIEditorExtensions*>(window);
        if (!meters || !entry(item))
            return E_FAIL;
        meters->showPage(item - 1);
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override
    {
        auto* window = new MeterIEditorExtensions(this, services());
        window->showPage(index - 1);
        return window;
    }
};

} // namespace

VX9T_ADD_ON(MeterAddOn)
