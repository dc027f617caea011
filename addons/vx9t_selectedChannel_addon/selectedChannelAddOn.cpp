/*
 * Registers the Selected Channel editor with two menu entries and creates its window on request.
 * The main view carries the single-instance and keep-on-close flags and a window tag; the
 * additional view has none of these.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannelIEditorExtensions.h"

namespace {

constexpr int kAdditionalView = 2;

constexpr EditorEntry kEntries[] = {
    {.caption = "Selected Channel",
     .shortcut = "Ctrl+3",
     .menuPath = "&Windows[/]Selected Channel[/]Main View",
     .menuGroup = 300,
     .menuOrder = 300,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "SEL_CH__"},
    {.caption = "Selected Channel",
     .menuPath = "&Windows[/]Selected Channel[/]Additional View",
     .menuGroup = 300,
     .menuOrder = 301,
     .flags = EditorSeparatorBefore},
};

class selectedChannelAddOn : public TAddOn {
public:
    selectedChannelAddOn() : TAddOn("selectedChannelAddOn", AddOnIds::kSelectedChannelAddOn, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        // Index 2 gives a locked window; another index gives the main view.
        return new selectedChannelIEditorExtensions(*this, index == kAdditionalView);
    }
};

} // namespace

VX9T_ADD_ON(selectedChannelAddOn)
