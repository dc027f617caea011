#pragma once

#include "widgets/models/reverb/ReverbSettings.h"

#include <QRect>

namespace Reverb {

/// The rows of a knob's image. Only a knob that can be disabled has the third.
enum KnobRow : int { kNormalRow, kPressedRow, kDisabledRow };

struct KnobInfo {
    const char* name;
    const char* image; ///< after kKnobImagePrefix
    Parameter number;
    // Its top left corner slides between these.
    QPoint trackStart;
    QPoint trackEnd;
    /// The value text, within the knob.
    QRect label;
    int rows;
    Range range;

    constexpr QPoint track() const { return trackEnd - trackStart; }
};

inline constexpr char kKnobImagePrefix[] = "vx9t_revb_";
/// From a knob's left edge to the tip that points at its value, and for the low-pass knob from its right edge.
inline constexpr int kKnobTip = 3;
inline constexpr int kLowPassKnobTip = 5;

// clang-format off
/// In the order of the effect parameters that they are bound to.
inline constexpr KnobInfo kKnobs[] = {
    {"ReverbTineKnob", "ReverbTimeKnobWithAlpha.png",
     kReverbTime,   {36, 317},  {316, 317}, {89, 0, 36, 9},  2, kReverbTimeRange},
    {"ReverbInitialDelayKnob", "ReverbInitialDelayWithAlpha.png",
     kInitialDelay, {36, 331},  {316, 331}, {83, 0, 42, 9},  2, kInitialDelayRange},
    {"ReverbHiRatioKnob", "ReverbHiRatioWithAlpha.png",
     kHighRatio,    {126, 94},  {406, 94},  {61, 0, 18, 9},  3, kHighRatioRange},
    {"ReverbLowRatioKnob", "ReverbLowRatioWithAlpha.png",
     kLowRatio,     {126, 108}, {406, 108}, {73, 0, 18, 9},  3, kLowRatioRange},
    {"ReverbDiffusionKnob", "ReverbDiffusionWithAlpha.png",
     kDiffusion,    {126, 122}, {406, 122}, {71, 0, 12, 9},  2, kDiffusionRange},
    {"ReverbRoomSizeKnob", "ReverbRoomSizeWithAlpha.png",
     kRoomSize,     {36, 359},  {316, 359}, {75, 0, 12, 9},  3, kRoomSizeRange},
    {"ReverbDelayKnob", "ReverbDelayWithAlpha.png",
     kDelay,        {36, 345},  {316, 345}, {54, 0, 12, 9},  2, kDelayRange},
    {"ReverbLowFreqKnob", "ReverbLowFreqWithAlpha.png",
     kLowFreq,      {320, 294}, {410, 204}, {30, 10, 36, 9}, 2, kLowFreqRange},
    {"ReverbHPFKnob", "ReverbHPFWithAlpha.png",
     kHighPass,     {36, 125},  {126, 35},  {4, 10, 36, 9},  2, kHighPassRange},
    {"ReverbLPFKnob", "ReverbLPFWithAlpha.png",
     kLowPass,      {0, 90},    {90, 0},    {4, 10, 36, 9},  2, kLowPassRange},
};
// clang-format on

} // namespace Reverb
