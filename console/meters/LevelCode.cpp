#include "console/meters/LevelCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace Console {
namespace {

constexpr double kFullScaleAmplitude = 1 << 24;
constexpr int kMantissaBits = 8;
constexpr int kMantissaSteps = 1 << kMantissaBits;

constexpr double kDbPerDecade = 20;

/// The level in dB at which each code from 1 up begins. The meters of all channels are read twenty times a second, so
/// the code is looked up rather than worked out with a power of ten.
const std::array<double, kFullScaleCode>& codeThresholds()
{
    static const std::array<double, kFullScaleCode> thresholds = [] {
        std::array<double, kFullScaleCode> db{};
        for (int code = 1; code <= kFullScaleCode; ++code) {
            const double amplitude = std::ldexp(kMantissaSteps + code % kMantissaSteps, code / kMantissaSteps);
            db[code - 1] = kDbPerDecade * std::log10(amplitude / kFullScaleAmplitude);
        }
        return db;
    }();
    return thresholds;
}

std::vector<uint16_t> stepsUpToFullScale(int entries, int stepDb)
{
    std::vector<uint16_t> codes;
    for (int below = entries - 1; below >= 0; --below)
        codes.push_back(uint16_t(levelCode(-below * stepDb)));
    return codes;
}

} // namespace

int levelCode(double db)
{
    const std::array<double, kFullScaleCode>& thresholds = codeThresholds();
    return int(std::ranges::upper_bound(thresholds, db) - thresholds.begin());
}

std::span<const uint16_t> meterTable(int tableId)
{
    static const std::map<int, std::vector<uint16_t>> tables{
        {6, {0, 2819, 3225, 3651, 3840, 3946, 4095}},
        {1100, stepsUpToFullScale(40, 1)},
        {1101, stepsUpToFullScale(51, 1)},
        {1110, stepsUpToFullScale(19, 2)},
        {1120, stepsUpToFullScale(11, 4)},
        {1130, stepsUpToFullScale(59, 1)},
        {1131, stepsUpToFullScale(17, 3)},
        {1140, stepsUpToFullScale(50, 1)},
    };
    const auto found = tables.find(tableId);
    return found == tables.end() ? std::span<const uint16_t>() : found->second;
}

} // namespace Console
