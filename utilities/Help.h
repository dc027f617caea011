#pragma once

#include "platform/system/Module.h"

class QWidget;

namespace NS_Utilities {

/// Has the desktop open a document, given as a path or a URL. False when it cannot.
VX9T_EXPORT bool LaunchHelpSystem(const QString& path, QWidget* owner);

/// Opens the document `file` that lies beside the module, or tells the user that it cannot.
VX9T_EXPORT void ShowHelpDocumentation(const QString& caption, QWidget* owner, const QString& file, HINSTANCE module);

} // namespace NS_Utilities
