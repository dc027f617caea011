#pragma once

#include "widgets/models/ResponseShapes.h"

#include <array>
#include <vector>

/// The unit of the engine's gains.
inline constexpr int kHundredthsPerDb = 100;

/// One band of an equaliser.
struct TEqEntry {
    enum Type : uint8_t { kNone, kPeak, kHighPass, kLowPass, kHighShelf, kLowShelf, kNotch, kScalablePeak };

    /// The bands of a group work side by side, so their amplitudes add. Groups follow each other and add in dB.
    uint8_t group = 0;
    Type type = kNone;
    int32_t gain = 0;       ///< hundredths of a dB
    uint16_t frequency = 0; ///< an index of EqAxes
    uint8_t qCode = 0;
    ResponseShapes::Family family = ResponseShapes::kFirstOrder;
    /// Brings the group's unchanged signal with it. The other bands only add their difference from that.
    bool unity = false;
    bool enabled = false;
    bool muted = false;

    bool isFilter() const { return type == kHighPass || type == kLowPass; }
    bool operator==(const TEqEntry&) const = default;
};

struct T_EQ_DATASET {
    static constexpr int kCapacity = 16;

    uint8_t count = 0;
    /// A group whose amplitudes add up to less than 0 counts by its magnitude, not as silence.
    bool magnitude = false;
    std::array<TEqEntry, kCapacity> entries{};

    std::span<const TEqEntry> used() const { return std::span(entries).first(count); }
    bool operator==(const T_EQ_DATASET&) const = default;
};

/// The response of an equaliser in kUnitsPerDb, at two or more columns that divide all frequency indexes evenly.
/// GUI thread only.
std::vector<int> EqDisplayEngine(int columns, const T_EQ_DATASET& data);
