#pragma once

#include "console/model/ParameterType.h"

#include <span>
#include <string>

namespace Console {

/// Codes number the effect types for lists and editors. A unit stores the raw type, which differs for one of them.
enum EffectCode : int { kHallReverb = 45, kPlateReverb = 47, kVintageEq = 52, kEffectCodes = 54 };
inline constexpr int kRawVintageEq = 56;

constexpr int effectCode(int rawType)
{
    return rawType == kRawVintageEq ? kVintageEq : rawType;
}

constexpr int rawEffectType(int code)
{
    return code == kVintageEq ? kRawVintageEq : code;
}

/// What the value of an effect's setting stands for.
enum class EffectScale {
    Plain,
    Gain,
    Threshold,
    Attack,
    Release,
    Ratio,
    SteppedRatio,
    Q,
    Frequency,
    ReverbTime,
    InitialDelay,
    DecayRatio,
    LowFrequency,
    HighPass,
    LowPass,
};

/// One of a unit's kEffectParam cells under some type. The minimum is always 0.
struct EffectSetting {
    int maximum = 1;
    int defaultValue = 0;
    EffectScale scale = EffectScale::Plain;
};

/// The control groups of the generic effect window that a type uses.
enum EffectGroup : unsigned {
    kTempoGroup = 1 << 0,
    kFreezeGroup = 1 << 1,
    kSoloGroup = 1 << 2,
    kReductionGroup = 1 << 3,
    kEqualiserGroup = 1 << 4,
};

struct EffectType {
    std::string name;
    std::span<const EffectSetting> settings = {};
    /// The captions of the knobs of the generic effect window, one a setting from the first.
    std::span<const char* const> knobs = {};
    unsigned groups = 0;

    /// `index` counts from 0. The settings that a type does not use are switches.
    EffectSetting setting(int index) const
    {
        return size_t(index) < settings.size() ? settings[index] : EffectSetting();
    }
};

/// The types below kHallReverb have only a number for a name, and share a few sets of settings. A code without type
/// has no name either.
EffectType effectType(int code);

} // namespace Console
