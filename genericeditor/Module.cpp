/*
 * Keeps the library's handle and the counts of objects and locks that decide whether it may be
 * unloaded. Each objectCreated needs one objectDisposed, and each lock(true) one lock(false).
 */
#include "genericeditor/Module.h"

#include "platform/appserver/CAppServer.h"
#include "utilities/Files.h"

#include <QCoreApplication>

#include <atomic>

namespace {

HINSTANCE s_handle = nullptr;
std::atomic<CAppServer*> s_appServer = nullptr;
std::atomic<int32_t> s_objects = 0;
std::atomic<int32_t> s_locks = 0;

bool DllMain(HINSTANCE module, int reason)
{
    if (reason == DLL_PROCESS_ATTACH)
        s_handle = module;
    return true;
}

} // namespace

VX9T_LIBRARY_ENTRY_POINT(DllMain)

namespace Module {

HINSTANCE handle()
{
    return s_handle;
}

QDir folder()
{
    return QFileInfo(NS_Utilities::moduleLocation(s_handle)).dir();
}

void objectCreated()
{
    s_appServer = &CAppServer::Instance();
    ++s_objects;
}

void objectDisposed()
{
    // Qt may point into this library for as long as the application object lives.
    qAddPostRoutine([] { --s_objects; });
    // Comes after the routine is registered: should this release end the application object, the
    // routine must already be there to run.
    s_appServer.load()->release();
}

void lock(bool locked)
{
    s_locks += locked ? 1 : -1;
}

bool isInUse()
{
    return s_objects != 0 || s_locks != 0;
}

} // namespace Module
