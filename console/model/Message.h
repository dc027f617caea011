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
    Entry,   ///< either way: take this library entry; no answer
    PutBank, ///< to the desk: take these entries as the whole bank, and answer Done or Busy
    GetBank, ///< to the desk, which answers Bank with every entry that holds data, or Busy
    Bank,
};

/// Whether the desk answers it, or it is an answer.
constexpr bool isRequest(Command command)
{
    return command == Command::Ping || command == Command::Put || command == Command::Get ||
           command == Command::PutBank || command == Command::GetBank;
}
constexpr bool isAnswer(Command command)
{
    return command == Command::Done || command == Command::Values || command == Command::Busy ||
           command == Command::Bank;
}
/// Whether its element and position name a library kind and nothing, not cells.
constexpr bool isAboutEntries(Command command)
{
    return command >= Command::Entry;
}

/// What the console library and the desk say to each other. docs/console.md gives the bytes.
struct Message {
    static constexpr int kSerials = 1 << 14;

    Command command = Command::Ping;
    int serial = 0;   ///< an answer repeats its request's
    int element = 0;  ///< or the library kind
    int position = 0; ///< of the first value among the element's cells
    std::vector<int> values = {};

    /// A whole system-exclusive message, 0xF0 to 0xF7.
    std::vector<uint8_t> encode() const;
    /// The leading 0xF0 may be missing. Nothing for a message that is foreign, damaged or about cells that do not
    /// exist.
    static std::optional<Message> decode(std::span<const uint8_t> bytes);
};

/// One library entry in a message: its bytes as the console's library gives them, or none for an empty entry.
struct EntryBytes {
    int number = 0;
    std::vector<uint8_t> bytes;

    bool operator==(const EntryBytes&) const = default;
};

/// The values that carry these entries: for each its number, its length in bytes, and the bytes four to a value.
std::vector<int> packEntries(std::span<const EntryBytes> entries);
/// Nothing when the values do not end where the last entry does.
std::optional<std::vector<EntryBytes>> unpackEntries(std::span<const int> values);

/// A system-exclusive message without its leading 0xF0, whether it had one or not.
std::span<const uint8_t> withoutStartByte(std::span<const uint8_t> message);

} // namespace Console
