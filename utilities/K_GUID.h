#pragma once

#include "platform/com/Guid.h"

/// A class, interface or service identifier, written as its eleven parts.
struct K_GUID : GUID {
    using QUuid::QUuid;
};

static_assert(sizeof(K_GUID) == 16);
