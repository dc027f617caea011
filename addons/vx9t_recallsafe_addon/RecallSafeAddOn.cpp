#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_recallsafe_addon/RecallSafeIEditorExtensions.h"

namespace {

// No menu item: the scene window shows it as its RECALL SAFE page.
constexpr EditorEntry kEntries[] = {{.caption = "RecallSafe Editor"}};

class RecallSafeAddOn : public TAddOn {
public:
    RecallSafeAddOn() : TAddOn("RecallSafeAddOn", AddOnIds::kRecallSafeAddOn, kEntries) {}

protected:
    QWidget* createWindow(int) override { return new RecallSafeIEditorExtensions(this); }
};

} // namespace

VX9T_ADD_ON(RecallSafeAddOn)
