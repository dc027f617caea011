/*
 * Moves bytes in at most two pieces, up to the end of the storage and then from its start. The
 * writer alone moves the head and the reader alone the tail; the count of held bytes is what they
 * share.
 */
#include "utilities/CircularBuffer.h"

#include <algorithm>

CircularBuffer::CircularBuffer(int32_t capacity) : m_data(std::max(capacity, 0)) {}

int32_t CircularBuffer::write(const uint8_t* source, int32_t count)
{
    // With a capacity of 0 this gives 0 at most, so the remainder below never divides by zero.
    count = std::min(count, capacity() - avail());
    if (count <= 0)
        return 0;
    const int32_t beforeWrap = std::min(count, capacity() - head());
    std::copy_n(source, beforeWrap, m_data.begin() + head());
    std::copy_n(source + beforeWrap, count - beforeWrap, m_data.begin());
    m_head = (head() + count) % capacity();
    // Raised last, so the reader does not count bytes that are still being copied.
    m_avail += count;
    return count;
}

int32_t CircularBuffer::read(uint8_t* destination, int32_t count)
{
    count = std::min(count, avail());
    if (count <= 0)
        return 0;
    if (destination) {
        const int32_t beforeWrap = std::min(count, capacity() - tail());
        std::copy_n(m_data.begin() + tail(), beforeWrap, destination);
        std::copy_n(m_data.begin(), count - beforeWrap, destination + beforeWrap);
    }
    // The count drops only after the copy, because that frees the places for the writer.
    m_tail = (tail() + count) % capacity();
    m_avail -= count;
    return count;
}

uint8_t* CircularBuffer::contiguous(int32_t count)
{
    return count <= avail() && count <= capacity() - tail() ? m_data.data() + tail() : nullptr;
}
