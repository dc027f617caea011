#pragma once

#include <array>
#include <cstdint>
#include <optional>

class IMemAPI;

/// The message that starts a freeze unit's recording or playback at the desk.
namespace EffectTrigger {

inline constexpr char kRecord[] = "FRZREC__";
inline constexpr char kPlay[] = "FRZPLAY_";

using Message = std::array<uint8_t, 25>;

/// None for a command that is not eight characters long. `device` is the desk's MIDI device number, 0-7.
std::optional<Message> message(uint8_t device, const char* command, int unit, int value);

/// Sends it through the memory, whose device number it takes; whether the desk got it is not known.
void sendEffectTrigger(IMemAPI& memory, const char* command, int unit, int value);

} // namespace EffectTrigger
