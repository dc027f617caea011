#pragma once

#include "platform/Export.h"

/// Follows the lives of counted objects. Silent unless QT_LOGGING_RULES has "vx9t.com.debug=true".
VX9T_EXPORT void comTrace(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
