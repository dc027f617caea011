#pragma once

#include <cstdint>
#include <span>

/// The responses of single bands, in kUnitsPerDb, from which the EQ and GEQ curves are added up. A shape ends at its
/// last value that is not 0. Each is worked out when it is first asked for and then kept; an argument beyond its
/// range counts as the nearest one within. GUI thread only.
namespace ResponseShapes {

using Shape = std::span<const int16_t>;

/// The steepness of filters and shelves.
enum Family : uint8_t { kFirstOrder = 0, kStandard = 1 };

/// Q is 10^((code - 40) / 40); this code is the flattest filter without a peak.
inline constexpr int kFlatFilterQCode = 34;

// Symmetric shapes, by distance from the band's own frequency index.

inline constexpr int kFarthestDistance = 240;
/// 1 to 24 dB high.
Shape peak(int qCode, int db);
/// 1 dB high, and the same at every gain when it is scaled.
Shape scalablePeak(int qCode);
Shape notch(int qCode);

// One-sided shapes, by rising frequency index.

inline constexpr int kCornerPosition = 240;
Shape highPass(Family family, int qCode);
/// 1 to 36 half decibels high.
Shape lowShelf(Family family, int halfDbs);

/// A band of the graphic equaliser, 1 to 24 dB high, by distance in points. The classes run from 0 (narrow) to 7.
Shape geqBell(int qClass, int db);

} // namespace ResponseShapes
