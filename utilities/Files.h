#pragma once

#include "platform/system/Module.h"

#include <QStringList>

class QDir;

namespace NS_Utilities {

/// Appends the absolute path of every file in `directory` to `out`, depth first. Symbolic links are left out.
VX9T_EXPORT void enumDirectory(QDir& directory, QStringList& out, bool recursive);

/// The full path of a library's file, or for null of the program's.
VX9T_EXPORT QString moduleLocation(HINSTANCE module);

} // namespace NS_Utilities
