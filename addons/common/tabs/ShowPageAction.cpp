#include "addons/common/tabs/ShowPageAction.h"

#include "addons/common/tabs/CTabDialog.h"
#include "platform/appserver/TMarshallEvent.h"

namespace NSTabCommon {

void ShowPageAction::post(CTabDialog& dialog, int page)
{
    TMarshallEvent::post(std::make_unique<ShowPageAction>(dialog, page), &ShowPageAction::run);
}

void ShowPageAction::run(QObject* object)
{
    // The event owns the action and deletes it after this.
    auto* action = qobject_cast<ShowPageAction*>(object);
    if (action && action->m_page >= 0 && action->m_dialog)
        action->m_dialog->showPage(~action->m_page);
}

} // namespace NSTabCommon
