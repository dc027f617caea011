#pragma once

#include "memapi/IMemAPI.h"

#include <span>

/// Records the present values of the cells as one undo step. No cells, no step.
VX9T_EXPORT void recordUndoStep(IMemAPI& memory, std::span<const IMemAPI::TSingleBaseAddress> cells);
