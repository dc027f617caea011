/*
 * Lists files by walking a folder tree, and finds a module's own path.
 */
#include "utilities/Files.h"

#include <QDir>

namespace NS_Utilities {

void enumDirectory(QDir& directory, QStringList& out, bool recursive)
{
    // Leaving out links also keeps a link to a parent folder from causing endless recursion. The
    // filter stays set on the caller's object.
    directory.setFilter(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : directory.entryInfoList()) {
        if (!entry.isDir()) {
            out.append(entry.absoluteFilePath());
        } else if (recursive) {
            // Subfolders sort by name; the top folder keeps its caller's order.
            QDir below(entry.absoluteFilePath(), QString(), QDir::Name | QDir::IgnoreCase);
            enumDirectory(below, out, true);
        }
    }
}

QString moduleLocation(HINSTANCE module)
{
    return GetModuleFileNameW(module);
}

} // namespace NS_Utilities
