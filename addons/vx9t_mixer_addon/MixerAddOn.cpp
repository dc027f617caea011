#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_mixer_addon/MixerIEditorExtensions.h"

namespace {

constexpr GUID kId{0x625E5D9D, 0x92B3, 0x403F, 0x95, 0xA6, 0xB1, 0x15, 0xEE, 0xE0, 0xC5, 0x40};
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
    MixerAddOn() : TLayerAddOn("MixerAddOn", kId, kEntries) {}

protected:
    QWidget* createWindow(int index) override { return new MixerIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(MixerAddOn)
