#pragma once

#include <array>

/// What a reverb's settings mean in Hz and seconds. The graph draws by these tables and the console prints by them.
namespace Reverb {

enum Kind : int { kHall, kRoom, kPlate, kKindCount };

/// Hz, in sixths of an octave. The high-pass, the low-pass and the low shelf each use a part of it.
inline constexpr std::array<float, 61> kFrequencies{
    20,   22,   25,   28,   32,   36,   40,    45,    50,    56,    63,    70,    80,   90,   100,  110,
    125,  140,  160,  180,  200,  225,  250,   280,   315,   355,   400,   450,   500,  560,  630,  700,
    800,  900,  1000, 1100, 1200, 1400, 1600,  1800,  2000,  2200,  2500,  2800,  3200, 3600, 4000, 4500,
    5000, 5600, 6300, 7000, 8000, 9000, 10000, 11000, 12000, 14000, 16000, 18000, 20000};

/// Seconds, by reverb-time index, in a room of the kind's own size.
inline constexpr std::array<float, 70> kDecayTimes{
    0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f,
    2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f, 3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f,
    3.9f, 4.0f, 4.1f, 4.2f, 4.3f, 4.4f, 4.5f, 4.6f, 4.7f, 4.8f, 4.9f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f,
    8.5f, 9.0f, 9.5f, 10,   11,   12,   13,   14,   15,   16,   17,   18,   19,   20,   25,   30};

/// By how much a room of this size stretches the reverb time. 1 for an unknown kind.
double roomFactor(int kind, int room);
/// The inverse of roomFactor(), neither rounded nor limited. Needs a known kind and a factor above 0.
double roomForFactor(int kind, double factor);

/// The reverb time in seconds, rounded to whole milliseconds. The index is limited to the table.
double decayTime(int kind, int room, int reverbTimeIndex);

} // namespace Reverb
