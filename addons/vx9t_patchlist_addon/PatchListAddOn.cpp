#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_patchlist_addon/PatchListIEditorExtensions.h"

namespace {

// No menu item of its own, and every open makes another window.
constexpr EditorEntry kEntries[] = {{.caption = "PatchList Editor", .flags = 0}};

class PatchListAddOn : public TAddOn {
public:
    PatchListAddOn() : TAddOn("PatchListAddOn", AddOnIds::kPatchListAddOn, kEntries) {}

protected:
    QWidget* createWindow(int) override { return new PatchListIEditorExtensions(this); }
};

} // namespace

VX9T_ADD_ON(PatchListAddOn)
