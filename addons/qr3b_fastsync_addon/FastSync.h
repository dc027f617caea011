#pragma once

#include <cstdint>
#include <optional>
#include <span>

/// The compressed format of the fast synchronisation: groups of a 16-bit control word, least significant byte first,
/// and up to 16 items. Bit i of the word says whether item i is a literal byte (0) or a copy (1) of two bytes: the
/// offset's high nibble above the length less 3, then the offset's low byte. Copies reach 1 to 4095 bytes back and
/// are 3 to 18 bytes long. The bits beyond a stream's last item are 1.
namespace FastSync {

inline constexpr int kHashEntries = 4096;
inline constexpr int kMaxOffset = 4095;
inline constexpr int kMinCopy = 3;
inline constexpr int kMaxCopy = 18;
inline constexpr int kGroupItems = 16;

/// Where the last item that began with each hash of three bytes began, as a position in the source.
using HashTable = std::span<uint32_t, kHashEntries>;

/// Writes into `destination`, which needs 34 bytes beyond the length of `source`. Null when the output would not be
/// shorter than the input, which then is not worth sending compressed. The table may hold what an earlier call left.
std::optional<size_t> compress(std::span<const uint8_t> source, uint8_t* destination, HashTable table);

/// Null for a stream that breaks off inside an item or copies from before the start. The caller promises room for
/// the whole block.
std::optional<size_t> decompress(std::span<const uint8_t> source, uint8_t* destination);

} // namespace FastSync
