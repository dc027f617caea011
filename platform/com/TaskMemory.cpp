/*
 * Task memory is the C heap here, so freeing null does nothing.
 */
#include "platform/com/TaskMemory.h"

#include <cstdlib>

void* CoTaskMemAlloc(size_t bytes)
{
    return std::malloc(bytes);
}

void CoTaskMemFree(void* memory)
{
    std::free(memory);
}
