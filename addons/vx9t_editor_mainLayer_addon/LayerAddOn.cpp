#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_editor_mainLayer_addon/LayerIEditorExtensions.h"

namespace {

constexpr GUID kId{0x26A83D06, 0x6359, 0x4AEE, 0xBD, 0x8E, 0x1E, 0x48, 0xD9, 0xA5, 0xBE, 0x6B};
constexpr EditorEntry kEntries[] = {
    {.caption = "CH 1-24",
     .shortcut = "Ctrl+2",
     .menuPath = "&Windows[/]INPUT CH[/]CH 1-24",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 101,
     .flags = EditorSingleInstance | EditorOpenByDefault | EditorKeepOnClose,
     .windowTag = "LAYER___"},
    {.caption = "CH25-48",
     .shortcut = "Ctrl+Alt+2",
     .menuPath = "&Windows[/]INPUT CH[/]CH25-48",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 102,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "LAYER___"},
};

class LayerAddOn : public TLayerAddOn<LayerIEditorExtensions> {
public:
    LayerAddOn() : TLayerAddOn("LayerAddOn", kId, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        return new LayerIEditorExtensions(this, entry(index)->caption, index - 1);
    }
};

} // namespace

VX9T_ADD_ON(LayerAddOn)
