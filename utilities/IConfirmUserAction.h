#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

class CPopup;

namespace NS_Utilities {

/// Asked by a popup before it writes the user's choice.
class VX9T_EXPORT IConfirmUserAction {
public:
    /// S_OK lets the change through; anything else leaves everything as it is.
    virtual HRESULT confirmChange(CPopup* popup, int oldValue, int newValue) = 0;
    virtual ~IConfirmUserAction() = default;
};

} // namespace NS_Utilities
