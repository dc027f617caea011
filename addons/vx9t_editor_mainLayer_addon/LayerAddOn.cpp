/*
 * Offers the input channels as two windows, each with its own menu entry and caption. Both have
 * the same window tag, and the entry's index decides which half of the channels a window shows.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_editor_mainLayer_addon/LayerIEditorExtensions.h"

namespace {

// Only the first window carries the flag to open by default.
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
    LayerAddOn() : TLayerAddOn("LayerAddOn", AddOnIds::kLayerAddOn, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        // The index counts from 1 and the half from 0: index 2 gives half 1, whose strips start at
        // channel 1 * 24 + 1 = 25.
        return new LayerIEditorExtensions(this, entry(index)->caption, index - 1);
    }
};

} // namespace

VX9T_ADD_ON(LayerAddOn)
