#pragma once

#include "widgets/models/GraphAxes.h"

#include <array>

/// The settings of a graphic equaliser.
struct TGeqResponse {
    std::array<int, GeqAxes::kBandCount> gains{}; ///< tenths of a dB
    bool cutOnly = false;

    /// In kUnitsPerDb, limited to what the graph spans. GUI thread only.
    std::array<int, GeqAxes::kPointCount> lcd_GEQGrfGainDataAdd() const;
    bool operator==(const TGeqResponse&) const = default;
};
