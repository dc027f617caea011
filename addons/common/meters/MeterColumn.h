#pragma once

#include <span>
#include <vector>

/// Which parameter addresses a column's level meter: the input or output meter point, the monitor and cue point, or
/// the gain-reduction mode of the page. The first three are the kinds that applyMeterPoint() is given.
enum class MeterPointKind { Input, Output, MonitorCue, Reduction };

/// A column of a meter page: where it lies and what it shows. Channels are counted within their kind, from 0.
struct MeterColumn {
    int x = 0; ///< within its row, whose first column lies at 0
    int row = 0;
    MeterPointKind kind = MeterPointKind::Input;
    int channel = 0;
    /// The level's relative address for each value of the point or mode.
    std::span<const char* const> levels{};
    const char* clip = nullptr;
    int clipChannel = 0;
    /// Of the same channel; none leaves the label empty.
    const char* fader = nullptr;
};

namespace MeterColumns {

const std::vector<MeterColumn>& inputMeters();
const std::vector<MeterColumn>& outputMeters();
const std::vector<MeterColumn>& inputReductions();
const std::vector<MeterColumn>& outputReductions();

} // namespace MeterColumns
