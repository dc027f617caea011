/*
 * Turns a Message into a system-exclusive byte string and back, and packs library entries into its
 * values. Numbers travel as groups of seven bits, highest first, closed by a checksum. decode()
 * checks the frame before it reads a field, since take() relies on the length being right. Entries
 * form a second layer: packEntries() fills Message::values before encoding, and unpackEntries()
 * reads them after decoding.
 */
#include "console/model/Message.h"

#include "console/model/Catalogue.h"

#include <climits>
#include <numeric>

namespace Console {
namespace {

constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kEnd = 0xF7;
/// The manufacturer number that MIDI keeps for non-commercial use.
constexpr uint8_t kManufacturer = 0x7D;

// MIDI data bytes keep their top bit clear. Two bytes hold 14 bits, which is why Message::kSerials
// is 1 << 14.
constexpr int kDataBits = 7;
constexpr uint8_t kDataMask = 0x7F;
constexpr size_t kNumberBytes = 2;
constexpr size_t kValueBytes = 5;
/// Manufacturer, command, serial, element and position.
constexpr size_t kHeadBytes = 2 + 3 * kNumberBytes;
/// Of an entry's bytes; a value holds 35 bits.
constexpr size_t kBytesPerValue = 4;
/// Checksum and end.
constexpr size_t kTailBytes = 2;

// 300 in two bytes becomes 0x02 0x2C. Bits that do not fit the length are lost.
void append(std::vector<uint8_t>& bytes, uint32_t number, size_t length)
{
    while (length-- > 0)
        bytes.push_back(number >> (kDataBits * length) & kDataMask);
}

// Moves the caller's span past what it read, so successive calls walk through the message. The
// span must hold at least `length` bytes.
int take(std::span<const uint8_t>& bytes, size_t length)
{
    uint32_t number = 0;
    for (const uint8_t byte : bytes.first(length))
        number = number << kDataBits | byte;
    bytes = bytes.subspan(length);
    return int(number);
}

unsigned sumOf(std::span<const uint8_t> bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 0U);
}

bool isWellFormed(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeadBytes + kTailBytes || (bytes.size() - kHeadBytes - kTailBytes) % kValueBytes != 0)
        return false;
    // The end byte is left out because 0xF7 would fail the seven-bit test. The checksum stays in,
    // which brings a sound message's sum to a multiple of 128.
    const auto data = bytes.first(bytes.size() - 1);
    return bytes.front() == kManufacturer && bytes.back() == kEnd && std::ranges::max(data) <= kDataMask &&
           (sumOf(data) & kDataMask) == 0;
}

} // namespace

std::vector<uint8_t> Message::encode() const
{
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + kHeadBytes + values.size() * kValueBytes + kTailBytes);
    for (const uint8_t byte : {kStart, kManufacturer, uint8_t(command)})
        bytes.push_back(byte);
    for (const int number : {serial, element, position})
        append(bytes, number, kNumberBytes);
    for (const int value : values)
        append(bytes, value, kValueBytes);
    // A Ping with all numbers 0 sums to 0x7D + 1 = 126, so its checksum is 2. This has to follow
    // the last value and precede the end byte.
    bytes.push_back(-sumOf(withoutStartByte(bytes)) & kDataMask);
    bytes.push_back(kEnd);
    return bytes;
}

std::optional<Message> Message::decode(std::span<const uint8_t> bytes)
{
    bytes = withoutStartByte(bytes);
    if (!isWellFormed(bytes))
        return {};
    bytes = bytes.subspan(1, bytes.size() - 1 - kTailBytes);

    Message message{Command(take(bytes, 1))};
    for (int* number : {&message.serial, &message.element, &message.position})
        *number = take(bytes, kNumberBytes);
    const size_t count = bytes.size() / kValueBytes;
    // Seven bits can hold numbers that are no Command, so the cast above is checked here.
    if (message.command < Command::Ping || message.command > Command::Bank)
        return {};
    // The receiver checks the kind and the entries, which the catalogue does not know.
    if (!isAboutEntries(message.command) &&
        message.position + count > size_t(catalogue().element(message.element).cellCount()))
        return {};

    message.values.resize(count);
    std::ranges::generate(message.values, [&] { return take(bytes, kValueBytes); });
    return message;
}

std::vector<int> packEntries(std::span<const EntryBytes> entries)
{
    std::vector<int> values;
    for (const EntryBytes& entry : entries) {
        values.push_back(entry.number);
        values.push_back(int(entry.bytes.size()));
        // Five bytes 01 02 03 04 05 become 0x01020304 and 0x05000000; the length stored before
        // them tells padding from data.
        for (size_t at = 0; at < entry.bytes.size(); at += kBytesPerValue) {
            uint32_t word = 0;
            for (size_t each = 0; each < kBytesPerValue; ++each)
                word = word << CHAR_BIT | (at + each < entry.bytes.size() ? entry.bytes[at + each] : 0);
            values.push_back(int(word));
        }
    }
    return values;
}

std::optional<std::vector<EntryBytes>> unpackEntries(std::span<const int> values)
{
    std::vector<EntryBytes> entries;
    while (!values.empty()) {
        // Negative numbers are refused before the length becomes a size_t, where they would turn
        // huge.
        if (values.size() < 2 || values[0] < 0 || values[1] < 0)
            return {};
        EntryBytes& entry = entries.emplace_back(EntryBytes{values[0], {}});
        const size_t length = size_t(values[1]);
        const size_t words = (length + kBytesPerValue - 1) / kBytesPerValue;
        if (values.size() - 2 < words)
            return {};
        for (const int value : values.subspan(2, words)) {
            for (size_t each = kBytesPerValue; each-- > 0;)
                entry.bytes.push_back(uint8_t(uint32_t(value) >> (CHAR_BIT * each)));
        }
        // Drops the padding: a length of 5 took two words, or 8 bytes.
        entry.bytes.resize(length);
        values = values.subspan(2 + words);
    }
    return entries;
}

std::span<const uint8_t> withoutStartByte(std::span<const uint8_t> message)
{
    return !message.empty() && message.front() == kStart ? message.subspan(1) : message;
}

} // namespace Console
