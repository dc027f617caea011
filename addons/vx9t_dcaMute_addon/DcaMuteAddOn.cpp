/*
 * Puts the DCA/Mute group window on the Windows menu with two entries and registers the add-on
 * that offers them. The entries share a window tag and index and differ in caption, shortcut and
 * menu order.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/tabs/TTabAddOn.h"
#include "addons/vx9t_dcaMute_addon/DcaMuteIEditorExtensions.h"

namespace {

constexpr uint16_t kMenuGroup = 300;
constexpr uint16_t kDcaMenuOrder = 1101;
constexpr uint16_t kMuteMenuOrder = 1102;

// Both entries open the one window, each on its own page.
constexpr EditorEntry kEntries[] = {
    {.caption = "DCA/Mute Group -DCA Group Assign",
     .shortcut = "Ctrl+Alt+1",
     .menuPath = "&Windows[/]DCA/Mute Group[/]DCA Group Assign",
     .menuGroup = kMenuGroup,
     .menuOrder = kDcaMenuOrder,
     .windowTag = "DCA_MUTE",
     .windowIndex = 1},
    {.caption = "DCA/Mute Group -Mute Group Assign",
     .menuPath = "&Windows[/]DCA/Mute Group[/]Mute Group Assign",
     .menuGroup = kMenuGroup,
     .menuOrder = kMuteMenuOrder,
     .windowTag = "DCA_MUTE",
     .windowIndex = 1},
};
// A page added to the window's enum without an entry here, or the reverse, stops the build.
static_assert(std::size(kEntries) == DcaMuteIEditorExtensions::kPageCount);

class DcaMuteAddOn : public NSTabCommon::TTabAddOn<DcaMuteIEditorExtensions> {
public:
    DcaMuteAddOn() : TTabAddOn("DcaMuteAddOn", AddOnIds::kDcaMuteAddOn, kEntries) {}
};

} // namespace

VX9T_ADD_ON(DcaMuteAddOn)
