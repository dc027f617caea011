#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/common/groups/TGroupWindow.h"
#include "addons/vx9t_dca_addon/DCA_Group_Assign.h"

namespace {

// No menu item: the group tab window opens it as a page.
constexpr EditorEntry kEntries[] = {{.caption = "DCA Assign", .flags = kGroupPageFlags}};

class DCAIEditorExtensions : public TGroupWindow<DCA_Group_Assign> {
public:
    using TGroupWindow::TGroupWindow;
};

class DCAAddOn : public TAddOn {
public:
    DCAAddOn() : TAddOn("DCAAddOn", AddOnIds::kDCAAddOn, kEntries) {}

    // Answers for its own windows only.
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        return TAddOn::GetEditorExtensions(dynamic_cast<DCAIEditorExtensions*>(window), err);
    }

protected:
    QWidget* createWindow(int) override { return new DCAIEditorExtensions(this); }
};

} // namespace

VX9T_ADD_ON(DCAAddOn)
