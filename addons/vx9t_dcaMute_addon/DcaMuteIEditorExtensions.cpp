#include "addons/vx9t_dcaMute_addon/DcaMuteIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

/// A tab, and the add-on whose editor fills its page.
struct GroupPage {
    const char* title;
    K_GUID id;
};

constexpr GroupPage kPages[] = {
    {QT_TRANSLATE_NOOP("DcaMuteIEditorExtensions", "DCA GROUP ASSIGN"), AddOnIds::kDCAAddOn},
    {QT_TRANSLATE_NOOP("DcaMuteIEditorExtensions", "MUTE GROUP ASSIGN"), AddOnIds::kMuteAddOn},
};
static_assert(std::size(kPages) == DcaMuteIEditorExtensions::kPageCount);

// The page area holds a group window at its narrowest, and all of it but a few pixels of its bottom margin.
constexpr NSTabCommon::CTabDialog::Look kLook{
    .layoutName = "DCA_MUTE_Group_AssignLayout",
    .tabsName = "cPelmarDcaMuteTabWidget",
    .stackName = "widgetStack1",
    .firstPageNumber = 1,
    .stack = {16, 22, 530, 544},
    .tabWidth = 130,
    .minimum = {578, 598},
    .background = {58, 58, 71},
    .anchorMarginBottom = 15,
};
constexpr QSize kMaximum{1160, 598};
constexpr QSize kOpening{666, 598};
constexpr QColor kOtherTabs{170, 170, 170};

} // namespace

DcaMuteIEditorExtensions::DcaMuteIEditorExtensions(IGenericEditorPluginInterface* addOn, IClientServices* services)
    : TTabWindow(kPageCount, addOn, services, kLook, "DCAMuteGroupAssign")
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    for (const GroupPage& page : kPages)
        addPage(page.id, tr(page.title));
    setMaximumSize(kMaximum);
    resize(kOpening.expandedTo(minimumSizeHint()));
    setDisabledTabColour(kOtherTabs);
    setWindowTitle(tr("DCA/Mute Group"));
}
