#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/common/groups/TGroupWindow.h"
#include "addons/vx9t_mute_addon/MUTE_Group_Assign.h"

namespace {

// No menu item: the group tab window opens it as a page.
constexpr EditorEntry kEntries[] = {{.caption = "Mute Assign", .flags = kGroupPageFlags}};

class MuteIEditorExtensions : public TGroupWindow<MUTE_Group_Assign> {
public:
    using TGroupWindow::TGroupWindow;
};

class MuteAddOn : public TAddOn {
public:
    MuteAddOn() : TAddOn("MuteAddOn", AddOnIds::kMuteAddOn, kEntries) {}

    // Answers for its own windows only.
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        return TAddOn::GetEditorExtensions(dynamic_cast<MuteIEditorExtensions*>(window), err);
    }

protected:
    QWidget* createWindow(int) override { return new MuteIEditorExtensions(this); }
};

} // namespace

VX9T_ADD_ON(MuteAddOn)
