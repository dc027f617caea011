#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_dcaMute_addon/DcaMuteIEditorExtensions.h"

namespace {

constexpr uint16_t kMenuGroup = 300;
constexpr uint16_t kDcaMenuOrder = 1101;
constexpr uint16_t kMuteMenuOrder = 1102;

// Both entries open the one window, each on its own page.
constexpr EditorEntry kEntries[] = {
    {.caption = "DCA/Mute Group -DCA Group Assign",
     .shortcut = "Ctrl+Alt+1",
     .menuPath = "&Windows[/]DCA/Mute Group[/]DCA Group Assign",
     .menuGroup = kMenuGroup,
     .menuOrder = kDcaMenuOrder,
     .windowTag = "DCA_MUTE",
     .windowIndex = 1},
    {.caption = "DCA/Mute Group -Mute Group Assign",
     .menuPath = "&Windows[/]DCA/Mute Group[/]Mute Group Assign",
     .menuGroup = kMenuGroup,
     .menuOrder = kMuteMenuOrder,
     .windowTag = "DCA_MUTE",
     .windowIndex = 1},
};
static_assert(std::size(kEntries) == DcaMuteIEditorExtensions::kPageCount);

class DcaMuteAddOn : public TAddOn {
public:
    DcaMuteAddOn() : TAddOn("DcaMuteAddOn", AddOnIds::kDcaMuteAddOn, kEntries) {}

    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        if (err)
            *err = S_OK;
        return qobject_cast<DcaMuteIEditorExtensions*>(window);
    }

    /// Only an item of an entry changes the page.
    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        auto* groups = qobject_cast<DcaMuteIEditorExtensions*>(window);
        if (!groups)
            return E_FAIL;
        if (entry(item))
            groups->showPage(item - 1);
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override
    {
        auto* window = new DcaMuteIEditorExtensions(this, services());
        window->showPage(index - 1);
        return window;
    }
};

} // namespace

VX9T_ADD_ON(DcaMuteAddOn)
