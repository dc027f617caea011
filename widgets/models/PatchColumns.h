#pragma once

#include <span>

/// The columns of the patch matrices and their pitch, which the grids and their header pictures share.
namespace PatchColumns {

/// A run of like connection points: `units` units of `perUnit` points each.
struct Group {
    const char* label;
    int units;
    int perUnit;

    constexpr int count() const { return units * perUnit; }
};

// A unit of two points is a left and a right one; a unit of more points has a label of its own ("SLOT %1").
inline constexpr Group kAnalogue{"AD", 48, 1};
inline constexpr Group kAnalogueStereo{"AD ST", 4, 2};
inline constexpr Group kSlots{"SLOT %1", 4, 16};
inline constexpr Group kEffects{"FX", 8, 2};
inline constexpr Group kGeqs{"GEQ", 12, 1};
inline constexpr Group kDigitalTracks{"2TR DIGITAL", 3, 2};
inline constexpr Group kAnalogueTracks{"2TR ANALOG", 2, 2};

/// Input sources, and insert returns with the GEQs among them, in the order of their numbers.
inline constexpr Group kInputSources[] = {kAnalogue, kAnalogueStereo, kSlots,
                                          kEffects,  kDigitalTracks,  kAnalogueTracks};
inline constexpr Group kInsertReturns[] = {kAnalogue, kAnalogueStereo, kSlots,         kEffects,
                                           kGeqs,     kDigitalTracks,  kAnalogueTracks};
/// Output ports in the order of the port tables.
inline constexpr Group kInsertSends[] = {kSlots, kEffects, kGeqs, kDigitalTracks};
inline constexpr Group kDirectOuts[] = {kSlots, kDigitalTracks};
inline constexpr Group kOutputPorts[] = {kSlots, kEffects, kDigitalTracks};

constexpr int count(std::span<const Group> groups)
{
    int total = 0;
    for (const Group& group : groups)
        total += group.count();
    return total;
}

// Cells of 13 pixels. Columns are parted by lines of 1 and 2 pixels in turn, rows by 2, 2, 2 and 4.
inline constexpr int kCell = 13;
inline constexpr char kRowLines[] = "2224";

constexpr int columnX(int column)
{
    return (kCell + 1) * column + column / 2;
}

constexpr int rowY(int row)
{
    return (kCell + 2) * row + 2 * (row / 4);
}

/// Of a grid, which has no line after its last cell.
constexpr int width(int columns)
{
    return columns > 0 ? columnX(columns - 1) + kCell : 0;
}

constexpr int height(int rows)
{
    return rows > 0 ? rowY(rows - 1) + kCell : 0;
}

} // namespace PatchColumns
