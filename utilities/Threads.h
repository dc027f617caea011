#pragma once

#include "platform/Export.h"

namespace NS_Utilities {

/// True on the GUI thread.
VX9T_EXPORT bool mainThreadRunning();

VX9T_EXPORT void milisecondDelay(int milliseconds);

} // namespace NS_Utilities
