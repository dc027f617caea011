#pragma once

#include "widgets/models/veq/VEQBands.h"
#include "widgets/models/veq/VEQParam.h"

#include <array>

/// Where the vintage equaliser keeps its settings in an effect unit.
namespace VEQ {

struct Conversion {
    VEQParam::Kind kind = VEQParam::kNull;
    float min = 0;
    float max = 1;
};

inline constexpr Conversion kTypeCode{VEQParam::kNull, 0, 1};
inline constexpr Conversion kSwitch{VEQParam::kLinear, 0, 1};
inline constexpr Conversion kGainDb{VEQParam::kLinear, -18, 18};
inline constexpr Conversion kQuality{VEQParam::kLog, 0.5, 16};
inline constexpr Conversion kFrequencyHz{VEQParam::kFrequencyTable, 16, 20000};

struct Cell {
    int tag = kNoTag;
    short band = kNoBand;
    Conversion conversion;
};

/// The console's number of the first effect parameter.
inline constexpr int kFirstParameter = 11;
/// The cells that the graph follows. One more, the drive switch, comes after them.
inline constexpr int kCellCount = 26;

/// In the order of the effect parameters.
inline constexpr auto kCells = [] {
    std::array<Cell, kCellCount> cells;
    auto next = cells.begin();
    for (short band = kLowBand; band <= kHighBand; ++band) {
        const BandInfo info = bandInfo(band);
        *next++ = isPeakingBand(band) ? Cell{info.qTag, band, kQuality} : Cell{info.typeTag, band, kTypeCode};
        *next++ = {info.frequencyTag, band, kFrequencyHz};
        *next++ = {info.gainTag, band, kGainDb};
        *next++ = {info.onTag, band, kSwitch};
    }
    *next++ = {kInputLevelTag, kNoBand, kGainDb};
    *next++ = {kOutputLevelTag, kNoBand, kGainDb};
    return cells;
}();

/// The index in kCells of a tag's cell, or -1.
constexpr int cellIndexOf(int tag)
{
    const auto cell = std::ranges::find(kCells, tag, &Cell::tag);
    return cell == kCells.end() ? -1 : int(cell - kCells.begin());
}

} // namespace VEQ
