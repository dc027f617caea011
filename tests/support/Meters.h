#pragma once

#include "console/PelmarIMemAPI.h"
#include "tests/support/ConsoleTest.h"

// Readings on demand, for a ConsoleTest. The first call stops the console's own readings, the one at rest included.
// For its own moving signal call MAPI_setOnline(kOnline): without a MIDI port, the console takes that word as given.

/// Delivers one reading to every proxy that meters "kElement/kParameter", before it returns. Levels are codes: -60 dB
/// is 1542, -20 dB 3225, -6 dB 3840, 0 dB (or no gain reduction) 4095 and over 8191. The peak defaults to the level.
inline void feedMeter(IMemAPI& memory, const char* name, int channel, int level, std::optional<int> peak = {})
{
    dynamic_cast<PelmarIMemAPI&>(memory).feedMeter(cellOf(memory, name, channel), level, peak.value_or(level));
}

/// Delivers one time code. The console's frequentServiceEvent() goes on.
inline void feedTimeCode(IMemAPI& memory, int hours, int minutes, int seconds, int frames)
{
    dynamic_cast<PelmarIMemAPI&>(memory).feedTimeCode(hours, minutes, seconds, frames);
}
