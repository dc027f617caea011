#include "addons/common/strips/TLayerAddOn.h"
#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_masterDCA_addon/CMasterDCA.h"

namespace {

constexpr GUID kId{0xBA017FF8, 0x2A53, 0x42CA, 0xB3, 0x9C, 0xE5, 0x6E, 0xA9, 0x27, 0xE0, 0x17};
constexpr EditorEntry kEntries[] = {
    {.caption = "DCA",
     .menuPath = "&Windows[/]DCA",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 209,
     .windowTag = "DCA_____"},
};
constexpr int kDcaCount = 8;

class MasterDCAIEditorExtensions : public TLayerWindow<CMasterDCA> {
public:
    MasterDCAIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TLayerWindow(addOn, kDcaCount, caption)
    {
    }
};

class MasterDCAAddOn : public TSingleLayerAddOn<MasterDCAIEditorExtensions> {
public:
    MasterDCAAddOn() : TSingleLayerAddOn("MasterDCAAddOn", kId, kEntries) {}
};

} // namespace

VX9T_ADD_ON(MasterDCAAddOn)
