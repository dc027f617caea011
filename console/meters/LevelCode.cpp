#include "console/meters/LevelCode.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Console {
namespace {

constexpr double kFullScaleAmplitude = 1 << 24;
constexpr int kMantissaBits = 8;
constexpr int kMantissaSteps = 1 << kMantissaBits;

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
    const double amplitude = kFullScaleAmplitude * std::pow(10.0, std::min(db, 0.0) / 20);
    if (amplitude < kMantissaSteps)
        return 0;
    const int exponent = std::ilogb(amplitude) - kMantissaBits;
    const int mantissa = int(std::ldexp(amplitude, -exponent)) - kMantissaSteps;
    return std::min(exponent * kMantissaSteps + mantissa, kFullScaleCode);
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
