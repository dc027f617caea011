#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

/// A row of a bar meter's scale.
struct TMeterMapping {
    uint16_t code = 0;   ///< the level from which the row counts
    uint16_t offset = 0; ///< the pixels of all rows before it
};

/// How many pixels of a bar each level lights. The meters and the artwork of their bars and marks share these.
namespace MeterScales {

inline constexpr uint16_t kFullScaleCode = 4095;
inline constexpr uint16_t kOverCode = 8191;
inline constexpr int kLowestDb = -70;

/// The console's code of a whole number of decibels from kLowestDb to 0, or of -1.5 dB.
constexpr uint16_t codeOfDb(double db)
{
    constexpr std::array<uint16_t, 1 - kLowestDb> kLadder{
        1099, 1140, 1185, 1236, 1286, 1318, 1354, 1395, 1440, 1491, 1542, 1574, 1610, 1650, 1695, 1746, 1797, 1829,
        1865, 1905, 1950, 2001, 2052, 2084, 2120, 2160, 2205, 2255, 2308, 2340, 2375, 2415, 2460, 2510, 2563, 2595,
        2630, 2670, 2715, 2765, 2819, 2850, 2886, 2925, 2970, 3020, 3074, 3105, 3141, 3181, 3225, 3275, 3329, 3361,
        3396, 3436, 3480, 3530, 3585, 3616, 3651, 3691, 3735, 3785, 3840, 3871, 3907, 3946, 3990, 4040, 4095};
    constexpr double kHalfRungDb = -1.5;
    constexpr uint16_t kHalfRungCode = 4015;
    return db == kHalfRungDb ? kHalfRungCode : kLadder[int(db) - kLowestDb];
}

/// Rows of equal height.
struct Run {
    double fromDb;
    double toDb;
    int pixels;
    int stepDb = 1;
};

class Scale {
public:
    enum Floor : bool { kWithoutFloor, kWithFloor };

    /// After the runs come a row for the over mark and one that holds the total.
    constexpr Scale(std::initializer_list<Run> runs, int overPixels, Floor floor = kWithFloor)
    {
        if (floor)
            addRow(0, 0);
        for (const Run& run : runs) {
            for (double db = run.fromDb; db <= run.toDb; db += run.stepDb)
                addRow(codeOfDb(db), run.pixels);
        }
        addRow(kOverCode, overPixels);
        addRow(UINT16_MAX, 0);
    }

    constexpr int rowCount() const { return m_rowCount; }
    constexpr int pixels() const { return m_pixels; }
    /// The pixels that are lit at this index.
    constexpr int offset(int index) const { return m_rows[std::clamp(index, 0, m_rowCount - 1)].offset; }
    constexpr int offsetAtDb(double db) const { return offset(indexOf(codeOfDb(db))); }

    /// The number of rows that the code has reached.
    constexpr int indexOf(uint16_t code) const
    {
        const auto first = m_rows.begin();
        return int(std::ranges::upper_bound(first, first + m_rowCount - 1, code, {}, &TMeterMapping::code) - first);
    }

    /// The height of the topmost row that is lit at this index.
    constexpr int topSegment(int index) const
    {
        int below = index;
        while (below > 0 && offset(below) == offset(index))
            --below;
        return offset(index) - offset(below);
    }

private:
    static constexpr int kMostRows = 74;

    constexpr void addRow(uint16_t code, int pixels)
    {
        m_rows[m_rowCount++] = {code, uint16_t(m_pixels)};
        m_pixels += pixels;
    }

    std::array<TMeterMapping, kMostRows> m_rows{};
    int m_rowCount = 0;
    int m_pixels = 0;
};

inline constexpr Scale s_meterLevels({{-70, -50, 1, 2}, {-49, -30, 1}, {-29, -1, 3}, {0, 0, 0}}, 3);
inline constexpr Scale s_meterLevels_SIGMA({{0, 0, 3}}, 0);
inline constexpr Scale s_meterLevels_Layer({{-70, -51, 1}, {-50, -19, 2}, {-18, -1, 4}, {0, 0, 0}}, 4);
inline constexpr Scale s_meterLevels_SelCh({{-70, -19, 2}, {-18, -1, 5}, {0, 0, 0}}, 8);
inline constexpr Scale s_meterLevels_CompOut({{-60, -19, 1}, {-18, -1, 2}, {0, 0, 0}}, 4);
inline constexpr Scale s_meterLevels_Effect({{-70, -33, 1}, {-32, -1, 2}, {0, 0, 0}}, 8);

// For gain reduction the code is the gain, and the pixels that it does not reach are the lit ones.
// clang-format off
inline constexpr Scale s_meterLevels_GR({{-40, -29, 1}, {-28, -25, 3}, {-24, -21, 1}, {-20, -17, 2}, {-16, -9, 3},
                                         {-8, -2, 6}, {-1.5, -1.5, 6}, {-1, -1, 3}, {0, 0, 0}}, 0);
inline constexpr Scale s_meterLevels_CompGR({{-30, -10, 5, 10}, {-6, 0, 5, 3}}, 0, Scale::kWithoutFloor);
inline constexpr Scale s_meterLevels_GR_SelCh({{-30, -19, 1}, {-18, -2, 3}, {-1.5, -1.5, 3}, {-1, -1, 3}, {0, 0, 0}}, 0);
inline constexpr Scale s_meterLevels_GR_Effect({{-30, -19, 1}, {-18, -9, 2}, {-8, -5, 4}, {-4, -2, 8}, {-1.5, -1.5, 8},
                                                {-1, -1, 8}, {0, 0, 0}}, 0);
// clang-format on

} // namespace MeterScales
