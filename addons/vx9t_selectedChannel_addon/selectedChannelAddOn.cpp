#include "addons/common/TAddOn.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannelIEditorExtensions.h"
#include "utilities/K_GUID.h"

namespace {

constexpr K_GUID kId{0x95304B36, 0x33F5, 0x4803, 0xB8, 0xD7, 0x8D, 0xFF, 0xC9, 0xE2, 0xC2, 0x2B};
constexpr int kAdditionalView = 2;

constexpr EditorEntry kEntries[] = {
    {.caption = "Selected Channel",
     .shortcut = "Ctrl+3",
     .menuPath = "&Windows[/]Selected Channel[/]Main View",
     .menuGroup = 300,
     .menuOrder = 300,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "SEL_CH__"},
    {.caption = "Selected Channel",
     .menuPath = "&Windows[/]Selected Channel[/]Additional View",
     .menuGroup = 300,
     .menuOrder = 301,
     .flags = EditorSeparatorBefore},
};

class selectedChannelAddOn : public TAddOn {
public:
    selectedChannelAddOn() : TAddOn("selectedChannelAddOn", kId, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        return new selectedChannelIEditorExtensions(*this, index == kAdditionalView);
    }
};

} // namespace

VX9T_ADD_ON(selectedChannelAddOn)
