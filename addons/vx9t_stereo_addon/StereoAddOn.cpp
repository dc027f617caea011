/*
 * Adds the ST IN window to the Windows menu, flagged as a single instance that is kept on close,
 * and creates it on request.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_stereo_addon/StereoIEditorExtensions.h"

namespace {

constexpr EditorEntry kEntries[] = {
    {.caption = "ST IN",
     .menuPath = "&Windows[/]ST IN",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 204,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "STIN____"},
};

class StereoAddOn : public TLayerAddOn<StereoIEditorExtensions> {
public:
    StereoAddOn() : TLayerAddOn("StereoAddOn", AddOnIds::kStereoAddOn, kEntries) {}

protected:
    // The caption comes from the table above, so its text is kept in one place.
    QWidget* createWindow(int index) override { return new StereoIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(StereoAddOn)
