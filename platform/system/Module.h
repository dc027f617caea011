#pragma once

#include "platform/Export.h"

#include <QString>

/// A loaded library: any address that lies in it. Null stands for the program.
using HINSTANCE = const void*;

inline constexpr int DLL_PROCESS_ATTACH = 1;

/// The absolute path of the module's file.
VX9T_EXPORT QString GetModuleFileNameW(HINSTANCE module);

/// Has `entryPoint(module, DLL_PROCESS_ATTACH)` called when the library that says this is loaded.
#define VX9T_LIBRARY_ENTRY_POINT(entryPoint) static const bool s_attached = entryPoint(&s_attached, DLL_PROCESS_ATTACH);
