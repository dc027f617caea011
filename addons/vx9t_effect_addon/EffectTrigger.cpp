/*
 * Builds a 25-byte MIDI system exclusive message from a fixed header, a name, an eight-character
 * command, a unit and a value, and passes it to the memory if the command's length fits.
 */
#include "addons/vx9t_effect_addon/EffectTrigger.h"

#include "memapi/StdIMemAPI.h"

#include <algorithm>
#include <cstring>

namespace EffectTrigger {
namespace {

constexpr std::array<uint8_t, 6> kHeader{0xF0, 0x43, 0x10, 0x3E, 0x0F, 0x00};
constexpr size_t kDeviceByte = 2;
constexpr char kName[] = "ModFxTrg";
constexpr size_t kWordLength = 8;
constexpr uint8_t kDataMask = 0x7F;
constexpr uint8_t kEnd = 0xF7;

} // namespace

std::optional<Message> message(uint8_t device, const char* command, int unit, int value)
{
    if (!command || std::strlen(command) != kWordLength)
        return std::nullopt;
    // 6 header bytes, 8 of name, 8 of command, then unit, value and end byte fill exactly 25.
    Message bytes{};
    auto next = std::ranges::copy(kHeader, bytes.begin()).out;
    // The header must be copied before this, as device 3 turns its 0x10 into 0x13.
    bytes[kDeviceByte] |= device;
    next = std::copy_n(kName, kWordLength, next);
    next = std::copy_n(command, kWordLength, next);
    *next++ = uint8_t(unit) & kDataMask;
    *next++ = uint8_t(value) & kDataMask;
    *next = kEnd;
    return bytes;
}

void sendEffectTrigger(IMemAPI& memory, const char* command, int unit, int value)
{
    const auto* standard = dynamic_cast<StdIMemAPI*>(&memory);
    const uint8_t device = standard ? standard->midiCommunicationChannel() : 0;
    if (const std::optional bytes = message(device, command, unit, value))
        memory.MAPI_sendMIDI(bytes->data(), int(bytes->size()));
}

} // namespace EffectTrigger
