/*
 * Registers the add-on that offers the MIX window as a single menu entry, flagged for one instance
 * that is kept on close. The window is created on request and takes its caption from that entry.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_mixer_addon/MixerIEditorExtensions.h"

namespace {

constexpr EditorEntry kEntries[] = {
    {.caption = "MIX",
     .menuPath = "&Windows[/]MIX",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 206,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "MIX_____"},
};

class MixerAddOn : public TLayerAddOn<MixerIEditorExtensions> {
public:
    MixerAddOn() : TLayerAddOn("MixerAddOn", AddOnIds::kMixerAddOn, kEntries) {}

protected:
    QWidget* createWindow(int index) override { return new MixerIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(MixerAddOn)
