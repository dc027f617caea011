#pragma once

#include "platform/system/Module.h"
#include "utilities/K_GUID.h"

#include <QDir>

/// What there is once for the whole library.
namespace Module {

inline constexpr char kProductName[] = "VX9T";
inline constexpr K_GUID kComponentClass{0x5AACCEBB, 0x8C8D, 0x4AB2, 0x8C, 0xD6, 0x52, 0x56, 0xB2, 0x9D, 0x7B, 0x08};
inline constexpr K_GUID kPageClass{0x5518D2C8, 0xFAF0, 0x4E27, 0xBD, 0x23, 0x01, 0x52, 0xE4, 0x56, 0x9E, 0xCE};

HINSTANCE handle();
/// The folder that holds the library.
QDir folder();

/// A component or a page holds the application server and keeps the library in use from its construction on.
void objectCreated();
/// Gives both up, so nothing of the object may run afterwards.
void objectDisposed();
void lock(bool locked);
bool isInUse();

} // namespace Module
