#pragma once

#include "platform/Export.h"

#include <cstddef>

/// Memory whose ownership crosses an interface: one side allocates it, the other frees it. Null on failure.
VX9T_EXPORT void* CoTaskMemAlloc(size_t bytes);
VX9T_EXPORT void CoTaskMemFree(void* memory);
