#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_fxrtn_addon/FxrtnIEditorExtensions.h"

namespace {

constexpr GUID kId{0x1BB3DDF0, 0x1986, 0x4972, 0x9D, 0xAA, 0x71, 0xC2, 0x8E, 0x49, 0x5D, 0x42};
constexpr EditorEntry kEntries[] = {
    {.caption = "FX RTN",
     .menuPath = "&Windows[/]FX RTN",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 205,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "FXRTN___"},
};

class FxrtnAddOn : public TLayerAddOn<FxrtnIEditorExtensions> {
public:
    FxrtnAddOn() : TLayerAddOn("FxrtnAddOn", kId, kEntries) {}

protected:
    QWidget* createWindow(int index) override { return new FxrtnIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(FxrtnAddOn)
