/*
 * Offers the DCA strips as one entry of the Windows menu. The add-on passes its entry table and
 * window class to TSingleLayerAddOn, and the window takes its strip count from Channels::kDcas, so
 * a change of that count needs no edit here.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/Channels.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_masterDCA_addon/CMasterDCA.h"

namespace {

constexpr EditorEntry kEntries[] = {
    {.caption = "DCA",
     .menuPath = "&Windows[/]DCA",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 209,
     .windowTag = "DCA_____"},
};

class MasterDCAIEditorExtensions : public TLayerWindow<CMasterDCA> {
public:
    MasterDCAIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TLayerWindow(addOn, Channels::kDcas.count, caption)
    {
    }
};

class MasterDCAAddOn : public TSingleLayerAddOn<MasterDCAIEditorExtensions> {
public:
    MasterDCAAddOn() : TSingleLayerAddOn("MasterDCAAddOn", AddOnIds::kMasterDCAAddOn, kEntries) {}
};

} // namespace

VX9T_ADD_ON(MasterDCAAddOn)
