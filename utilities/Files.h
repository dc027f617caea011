#pragma once

#include "platform/Export.h"

#include <QStringList>

class QDir;

namespace NS_Utilities {

/// Appends the absolute path of every file in `directory` to `out`, depth first. Symbolic links are left out.
VX9T_EXPORT void enumDirectory(QDir& directory, QStringList& out, bool recursive);

} // namespace NS_Utilities
