#pragma once

#include <cstdint>

/// What all threads have allocated and not yet freed.
int64_t liveHeapBytes();
