#pragma once

#include "platform/Export.h"

#include <atomic>
#include <cstdint>
#include <vector>

/// A ring of bytes for one writing and one reading thread, without a lock. Neither side ever blocks: each moves as
/// many bytes as it can and says how many.
class VX9T_EXPORT CircularBuffer {
public:
    explicit CircularBuffer(int32_t capacity);

    int32_t avail() const { return m_avail; }
    int32_t head() const { return m_head; }
    int32_t tail() const { return m_tail; }

    int32_t write(const uint8_t* source, int32_t count);
    /// A null `destination` skips the bytes.
    int32_t read(uint8_t* destination, int32_t count);
    /// The next `count` bytes, left in the ring; null when there are fewer or they wrap.
    uint8_t* contiguous(int32_t count);

private:
    int32_t capacity() const { return int32_t(m_data.size()); }

    std::atomic<int32_t> m_head = 0;
    std::atomic<int32_t> m_tail = 0;
    std::atomic<int32_t> m_avail = 0;
    std::vector<uint8_t> m_data;
};
