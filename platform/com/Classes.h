#pragma once

#include "platform/com/IUnknown.h"

/// The identifier as the registry spells it: in braces and capitals.
VX9T_EXPORT QString StringFromCLSID(const GUID& classId);

/// The registry key of a class, and the one below it that names the class's library.
VX9T_EXPORT QString classKey(const GUID& classId);
VX9T_EXPORT QString classServerKey(const GUID& classId);

/// Makes an object of a registered class. Its library stays loaded.
VX9T_EXPORT HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, const GUID& interfaceId, void** out);
