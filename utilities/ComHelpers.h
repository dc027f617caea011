#pragma once

#include "platform/com/IUnknown.h"

/// A copy of the text in task memory, which its receiver frees. Null when there is no memory for it.
VX9T_EXPORT char16_t* CreateOLEString(const QString& text);
/// Null counts as the empty text.
VX9T_EXPORT char16_t* CreateOLEString(const char16_t* text);

/// That interface of a new object of a registered class, or null.
VX9T_EXPORT IUnknown* CreateIUnknown(const GUID& interfaceId, const GUID& classId);
