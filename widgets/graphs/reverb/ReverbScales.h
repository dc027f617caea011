#pragma once

/// Conversions between settings, their units and pixels.
namespace Reverb {

// Scales that put the value `lo` at pixel `p1` and `hi` at `p2`. None of them limits its result.
int linearToPosition(float value, float lo, float hi, int p1, int p2);
float positionToLinear(int position, float lo, float hi, int p1, int p2);
int logToPosition(float value, float lo, float hi, int p1, int p2);
float positionToLog(int position, float lo, float hi, int p1, int p2);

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
