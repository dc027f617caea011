#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <memory>

/// Memory whose ownership crosses an interface: one side allocates it, the other frees it. Null on failure.
VX9T_EXPORT void* CoTaskMemAlloc(size_t bytes);
VX9T_EXPORT void CoTaskMemFree(void* memory);

/// Owns task memory that came through an interface.
template <typename Type>
using TaskPtr = std::unique_ptr<Type, std::integral_constant<void (*)(void*), CoTaskMemFree>>;
