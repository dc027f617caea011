/*
 * Finds a module's file by asking the dynamic linker which library holds the address; an unknown
 * address gives an empty string.
 */
#include "platform/system/Module.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

QString GetModuleFileNameW(HINSTANCE module)
{
    if (!module)
        return QCoreApplication::applicationFilePath();
    Dl_info info;
    return dladdr(module, &info) ? QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath() : QString();
}
