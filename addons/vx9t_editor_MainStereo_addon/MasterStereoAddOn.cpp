#include "addons/common/strips/TLayerAddOn.h"
#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_editor_MainStereo_addon/CMastStereo.h"

namespace {

constexpr GUID kId{0x65CCF5BB, 0xC352, 0x4318, 0xB5, 0x28, 0x59, 0x18, 0x48, 0xCA, 0x83, 0x54};
constexpr EditorEntry kEntries[] = {
    {.caption = "STEREO",
     .menuPath = "&Windows[/]STEREO",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 208,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "STEREO__"},
};
constexpr int kBusCount = 2;

/// Keep it in this namespace: a dynamic_cast would take it for the input window, which has the same name.
class LayerIEditorExtensions : public TLayerWindow<CMastStereo> {
public:
    LayerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TLayerWindow(addOn, kBusCount, caption)
    {
    }

protected:
    void connectToConsole() override { bindStripChannels(0, 2); }
};

class MasterStereoAddOn : public TSingleLayerAddOn<LayerIEditorExtensions> {
public:
    MasterStereoAddOn() : TSingleLayerAddOn("MasterStereoAddOn", kId, kEntries) {}
};

} // namespace

VX9T_ADD_ON(MasterStereoAddOn)
