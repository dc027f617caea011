/*
 * Converts reverb settings to units and pixels with plain functions that keep no state. The linear
 * and the logarithmic scale each come as a pair, one for placing and one for reading back.
 * Frequency settings are indices into kFrequencies, found by ratio and then limited to the range
 * of the setting.
 */
#include "widgets/graphs/reverb/ReverbScales.h"

#include "widgets/graphs/reverb/ReverbSettings.h"
#include "widgets/graphs/reverb/ReverbTables.h"

#include <cmath>

namespace Reverb {
namespace {

constexpr float kDelayStepsPerMs = 10;

} // namespace

int linearToPosition(float value, float lo, float hi, int p1, int p2)
{
    return int(std::lround(p1 + double(value - lo) * (p2 - p1) / (hi - lo)));
}

float positionToLinear(int position, float lo, float hi, int p1, int p2)
{
    return float(lo + double(position - p1) * (hi - lo) / (p2 - p1));
}

int logToPosition(float value, float lo, float hi, int p1, int p2)
{
    // Needs positive frequencies and p1 different from p2. From 20 to 20000 over 100 pixels, 200
    // falls at 33.3 and is cut to 33.
    const auto perPixel = float(std::log(double(hi) / lo) / (p2 - p1));
    return int(p1 + std::log(double(value) / lo) / perPixel);
}

float positionToLog(int position, float lo, float hi, int p1, int p2)
{
    return float(lo * std::pow(double(hi) / lo, double(position - p1) / (p2 - p1)));
}

float delayRawToMs(float raw)
{
    return kInitialDelayRange.bound(std::round(raw)) / kDelayStepsPerMs;
}

float delayMsToRaw(float ms)
{
    // 12.7 ms is cut to 12 and gives 120, if the range reaches that far.
    return kInitialDelayRange.bound(std::trunc(ms) * kDelayStepsPerMs);
}

short nearestFrequencyIndex(float hz)
{
    // Leaving out both end entries of the table means that `above` always has a predecessor and
    // can always be read, even for a value beyond the last entry.
    const auto above = std::lower_bound(kFrequencies.begin() + 1, kFrequencies.end() - 1, hz);
    // The border is the geometric mean: between 100 and 200 it is about 141.4, so 140 goes down
    // and 142 goes up. The test for hz > 0 comes first to avoid dividing by zero.
    const bool nearerAbove = hz > 0 && hz / *above > *(above - 1) / hz;
    return short(above - kFrequencies.begin() - (nearerAbove ? 0 : 1));
}

float highPassIndex(float hz)
{
    return kHighPassRange.bound<float>(nearestFrequencyIndex(hz));
}

float lowPassIndex(float hz)
{
    return kLowPassRange.bound<float>(nearestFrequencyIndex(hz));
}

float lowFreqIndex(float hz)
{
    return kLowFreqRange.bound<float>(nearestFrequencyIndex(hz));
}

float highPassIndexToHz(float index)
{
    // Bounded before the lookup; a fraction is dropped, so 3.7 reads entry 3.
    return kFrequencies[size_t(kHighPassRange.bound(index))];
}

float lowPassIndexToHz(float index)
{
    return kFrequencies[size_t(kLowPassRange.bound(index))];
}

float lowFreqIndexToHz(float index)
{
    return kFrequencies[size_t(kLowFreqRange.bound(index))];
}

} // namespace Reverb
