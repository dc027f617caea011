/*
 * Converts delays and filter frequencies between stored numbers and their units, clamping to the
 * setting's range so that input beyond it lands on the nearer end.
 */
#include "widgets/models/reverb/ReverbScales.h"

#include "widgets/models/reverb/ReverbSettings.h"
#include "widgets/models/reverb/ReverbTables.h"

#include <cmath>

namespace Reverb {
namespace {

constexpr float kDelayStepsPerMs = 10;

} // namespace

float delayRawToMs(float raw)
{
    return kInitialDelayRange.bound(std::round(raw)) / kDelayStepsPerMs;
}

float delayMsToRaw(float ms)
{
    // The fraction goes before the scaling: 12.7 ms gives 120, which reads back as 12 ms.
    return kInitialDelayRange.bound(std::trunc(ms) * kDelayStepsPerMs);
}

short nearestFrequencyIndex(float hz)
{
    // Leaving both ends out of the search keeps `above` and the entry before it readable, even for
    // 30000 Hz, which gives 60.
    const auto above = std::lower_bound(kFrequencies.begin() + 1, kFrequencies.end() - 1, hz);
    // 1050 Hz goes to 1100, as 1050 / 1100 = 0.955 exceeds 1000 / 1050 = 0.952. Zero and below
    // take index 0.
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
    // Bound before the cast, since a negative float may have no defined size_t value.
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
