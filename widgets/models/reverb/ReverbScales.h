#pragma once

#include <cmath>

/// Conversions between settings, their units and pixels.
namespace Reverb {

// Scales that put the value `lo` at pixel `p1` and `hi` at `p2`. None of them limits its result.

inline int linearToPosition(float value, float lo, float hi, int p1, int p2)
{
    return int(std::lround(p1 + double(value - lo) * (p2 - p1) / (hi - lo)));
}

inline float positionToLinear(int position, float lo, float hi, int p1, int p2)
{
    return float(lo + double(position - p1) * (hi - lo) / (p2 - p1));
}

inline int logToPosition(float value, float lo, float hi, int p1, int p2)
{
    const auto perPixel = float(std::log(double(hi) / lo) / (p2 - p1));
    return int(p1 + std::log(double(value) / lo) / perPixel);
}

inline float positionToLog(int position, float lo, float hi, int p1, int p2)
{
    return float(lo * std::pow(double(hi) / lo, double(position - p1) / (p2 - p1)));
}

float delayRawToMs(float raw);
/// Gives whole milliseconds only.
float delayMsToRaw(float ms);

/// The entry of kFrequencies that is nearest in ratio.
short nearestFrequencyIndex(float hz);

// These keep to the range of their setting.
float highPassIndex(float hz);
float lowPassIndex(float hz);
float lowFreqIndex(float hz);
float highPassIndexToHz(float index);
float lowPassIndexToHz(float index);
float lowFreqIndexToHz(float index);

} // namespace Reverb
