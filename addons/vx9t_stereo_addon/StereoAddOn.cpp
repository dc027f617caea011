#include "addons/common/strips/TLayerAddOn.h"
#include "addons/vx9t_stereo_addon/StereoIEditorExtensions.h"

namespace {

constexpr GUID kId{0x957F37B6, 0xDC40, 0x499B, 0x8D, 0x9F, 0x06, 0x9D, 0x93, 0x0B, 0xF6, 0x02};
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
    StereoAddOn() : TLayerAddOn("StereoAddOn", kId, kEntries) {}

protected:
    QWidget* createWindow(int index) override { return new StereoIEditorExtensions(this, entry(index)->caption); }
};

} // namespace

VX9T_ADD_ON(StereoAddOn)
