/*
 * Offers the stereo masters as a single window with one menu entry. The add-on's base is given the
 * window class, and the window in turn the strip class and the number of strips.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/Channels.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_editor_MainStereo_addon/CMastStereo.h"

namespace {

constexpr EditorEntry kEntries[] = {
    {.caption = "STEREO",
     .menuPath = "&Windows[/]STEREO",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 208,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "STEREO__"},
};

/// Keep it in this namespace: a dynamic_cast would take it for the input window, which has the same name.
class LayerIEditorExtensions : public TLayerWindow<CMastStereo> {
public:
    LayerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TLayerWindow(addOn, Channels::kStereoOuts.strips(), caption)
    {
    }

protected:
    // Starts at channel 0 and steps by 2, since a strip takes a left and a right channel: the
    // second strip begins at channel 2.
    void connectToConsole() override { bindStripChannels(0, 2); }
};

class MasterStereoAddOn : public TSingleLayerAddOn<LayerIEditorExtensions> {
public:
    MasterStereoAddOn() : TSingleLayerAddOn("MasterStereoAddOn", AddOnIds::kMasterStereoAddOn, kEntries) {}
};

} // namespace

VX9T_ADD_ON(MasterStereoAddOn)
