#include "tests/stress/Heap.h"

#ifdef __SANITIZE_ADDRESS__

#include "platform/Export.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes();

/// A huge allocation is a report even when its pages are never touched, and an abort shows its stack.
extern "C" VX9T_EXPORT const char* __asan_default_options()
{
    return "max_allocation_size_mb=64:handle_abort=1";
}

int64_t liveHeapBytes()
{
    return int64_t(__sanitizer_get_current_allocated_bytes());
}

#else

#include <malloc.h>

int64_t liveHeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return int64_t(heap.uordblks + heap.hblkhd);
}

#endif
