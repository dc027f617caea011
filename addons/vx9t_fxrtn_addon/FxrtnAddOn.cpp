/*
 * Registers an add-on with a single entry and creates its window on request.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_fxrtn_addon/FxrtnIEditorExtensions.h"

namespace {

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
    FxrtnAddOn() : TLayerAddOn("FxrtnAddOn", AddOnIds::kFxrtnAddOn, kEntries) {}

protected:
    // The window's caption is read from the entry table, so menu entry and window change their
    // text in one place.
    QWidget* createWindow(int index) override { return new FxrtnIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(FxrtnAddOn)
