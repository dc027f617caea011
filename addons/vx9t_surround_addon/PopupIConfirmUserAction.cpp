/*
 * Turns the user's yes or no into S_OK or E_FAIL, whatever the values are.
 */
#include "addons/vx9t_surround_addon/PopupIConfirmUserAction.h"

#include "utilities/Questions.h"
#include "widgets/controls/CPopup.h"

HRESULT PopupIConfirmUserAction::confirmChange(CPopup* popup, int, int)
{
    return NS_Utilities::askYesNo(popup, tr("Confirmation"), tr("Change Surround Mode?")) ? S_OK : E_FAIL;
}
