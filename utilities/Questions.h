#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

class QString;
class QWidget;

namespace NS_Utilities {

/// Whether a result means that the user cancelled.
constexpr bool aborted(HRESULT result)
{
    return result == ERROR_CANCELLED || result == E_ABORT;
}

// These run an event loop, during which `parent` and the caller may be destroyed. The text is never read as markup.

/// A Yes/No question with No as the default and the escape button. True for Yes.
VX9T_EXPORT bool askYesNo(QWidget* parent, const QString& caption, const QString& text);
VX9T_EXPORT void showWarning(QWidget* parent, const QString& caption, const QString& text);
VX9T_EXPORT void showError(QWidget* parent, const QString& caption, const QString& text);

} // namespace NS_Utilities
