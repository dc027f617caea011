#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Console {

enum class Command : uint8_t {
    Ping = 1, ///< to the desk, which answers Done
    Change,   ///< either way: take these values; no answer
    Put,      ///< to the desk: take these values, and answer Done or Busy
    Get,      ///< to the desk, which answers Values with all of the element's, or Busy
    Done,
    Values,
    Busy,
};

/// What the console library and the desk say to each other. docs/console.md gives the bytes.
struct Message {
    static constexpr int kSerials = 1 << 14;

    Command command = Command::Ping;
    int serial = 0; ///< an answer repeats its request's
    int element = 0;
    int position = 0; ///< of the first value among the element's cells
    std::vector<int> values = {};

    /// A whole system-exclusive message, 0xF0 to 0xF7.
    std::vector<uint8_t> encode() const;
    /// The leading 0xF0 may be missing. Nothing for a message that is foreign, damaged or about cells that do not
    /// exist.
    static std::optional<Message> decode(std::span<const uint8_t> bytes);
};

/// A system-exclusive message without its leading 0xF0, whether it had one or not.
std::span<const uint8_t> withoutStartByte(std::span<const uint8_t> message);

} // namespace Console
