/*
 * Describes the effect types: their names, settings, knob captions and control groups. The
 * settings are built from a few shared constants and helper functions into fixed arrays, and an
 * EffectType refers to those arrays through spans without copying them. effectType picks the
 * description by code, from a table for the dedicated types and through numberedType for those
 * below kHallReverb. Settings and captions match by index, so a change to one array needs the same
 * change in its partner.
 */
#include "console/model/EffectTypes.h"

#include <algorithm>
#include <ranges>

namespace Console {
namespace {

using enum EffectScale;

// The defaults of EffectSetting already describe a switch that is off: maximum 1, value 0.
constexpr EffectSetting kOff;
constexpr EffectSetting kOn{1, 1};
constexpr EffectSetting kGain{360, 180, Gain};
constexpr EffectSetting kAttack{100, 10, Attack};
constexpr EffectSetting kRelease{120, 92, Release};

// The reverbs differ in their defaults alone. Ranges and scales are given once here, and the loop
// then overwrites every default by index, including those written as 0.
constexpr auto reverb(const std::array<int, 10>& defaults)
{
    std::array<EffectSetting, 10> settings{{
        {69, 0, ReverbTime},
        {1250, 0, InitialDelay},
        {9, 0, DecayRatio},  // high
        {13, 0, DecayRatio}, // low
        {10},                // diffusion
        {31},                // room size
        {63},                // decay
        {58, 0, LowFrequency},
        {52, 0, HighPass},
        {26, 0, LowPass},
    }};
    for (size_t index = 0; index < settings.size(); ++index)
        settings[index].defaultValue = defaults[index];
    return settings;
}

/// The dual form of a compressor has the settings once for each of its channels.
template <size_t Count>
constexpr auto twice(const std::array<EffectSetting, Count>& settings)
{
    std::array<EffectSetting, 2 * Count> both;
    // The inner copy returns the end of what it wrote, and the outer one goes on from there. Seven
    // settings become fourteen, with the second channel's starting at index 7.
    std::ranges::copy(settings, std::ranges::copy(settings, both.begin()).out);
    return both;
}

constexpr EffectSetting band(int frequency)
{
    // The maximum is the one for the lower sampling rates. CellValues raises it for this scale at
    // the higher ones.
    return {124, frequency, Frequency};
}

constexpr auto kHall = reverb({26, 200, 7, 11, 10, 30, 51, 31, 0, 9});
constexpr auto kRoom = reverb({2, 0, 6, 9, 9, 19, 26, 31, 8, 16});
constexpr auto kPlate = reverb({25, 0, 3, 6, 10, 15, 0, 31, 15, 13});

// The two switches are the automatic make-up and the side chain.
constexpr std::array kVorn80{kGain, EffectSetting{4, 1, SteppedRatio}, kAttack, kRelease, kGain, kOff, kOff};
constexpr auto kDualVorn80 = twice(kVorn80);

constexpr EffectSetting kKnee{2};
constexpr std::array kVorn70{EffectSetting{600, 400, Threshold}, kKnee, kAttack, kRelease,
                             EffectSetting{15, 7, Ratio},        kGain};
constexpr auto kDualVorn70 = twice(kVorn70);

constexpr EffectSetting kBandType{3, 2};
constexpr EffectSetting kBandQ{60, 12, Q};
// Each band takes four settings, so band 3 starts at index 8 and has its frequency at index 9. The
// outer bands have a type where the inner ones have a Q. With the input and output gains there are
// 26 settings, which fit the 32 knobs of the window.
constexpr std::array kEqualiser{
    kBandType, band(32), kGain, kOn, //
    kBandQ,    band(44), kGain, kOn, //
    kBandQ,    band(56), kGain, kOn, //
    kBandQ,    band(68), kGain, kOn, //
    kBandQ,    band(80), kGain, kOn, //
    kBandType, band(92), kGain, kOn, //
    kGain,     kGain,                // input, output
};

constexpr EffectSetting kTape{3, 1};
// The four settings of the left side come first, then the same four for the right.
constexpr std::array kTapeDeck{kTape, kGain, kGain, kGain, kTape, kGain, kGain, kGain};

constexpr std::array kReverbKnobs{"REV TIME",  "INI DLY", "HI RATIO", "LO RATIO", "DIFFUSION",
                                  "ROOM SIZE", "DECAY",   "LOW FREQ", "HPF",      "LPF"};
constexpr std::array kVorn80Knobs{"INPUT", "RATIO", "ATTACK", "RELEASE", "OUTPUT", "AUTO GAIN", "SIDE CHAIN"};
constexpr std::array kDualVorn80Knobs{"INPUT A", "RATIO A", "ATTACK A", "RELEASE A", "OUTPUT A", "AUTO A", "SIDE A",
                                      "INPUT B", "RATIO B", "ATTACK B", "RELEASE B", "OUTPUT B", "AUTO B", "SIDE B"};
constexpr std::array kVorn70Knobs{"THRESHOLD", "KNEE", "ATTACK", "RELEASE", "RATIO", "GAIN"};
constexpr std::array kDualVorn70Knobs{"THRESH A", "KNEE A", "ATTACK A", "RELEASE A", "RATIO A", "GAIN A",
                                      "THRESH B", "KNEE B", "ATTACK B", "RELEASE B", "RATIO B", "GAIN B"};
constexpr std::array kEqualiserKnobs{"1 TYPE", "1 FREQ", "1 GAIN", "1 ON",   "2 Q",    "2 FREQ", "2 GAIN",
                                     "2 ON",   "3 Q",    "3 FREQ", "3 GAIN", "3 ON",   "4 Q",    "4 FREQ",
                                     "4 GAIN", "4 ON",   "5 Q",    "5 FREQ", "5 GAIN", "5 ON",   "6 TYPE",
                                     "6 FREQ", "6 GAIN", "6 ON",   "INPUT",  "OUTPUT"};
constexpr std::array kTapeDeckKnobs{"TAPE L", "OUTPUT L", "HIGH L", "LOW L", "TAPE R", "OUTPUT R", "HIGH R", "LOW R"};

// The index is the code minus kHallReverb, so the rows must follow the order of the codes: 47, the
// plate reverb, is row 2, and kVintageEq, 52, is row 7. The spans point to constants of this file
// that last as long as the program, so copies of a row stay valid.
const std::array<EffectType, kEffectCodes - kHallReverb> kDedicatedTypes{{
    {"LUMERA HALL", kHall, kReverbKnobs},
    {"LUMERA ROOM", kRoom, kReverbKnobs},
    {"LUMERA PLATE", kPlate, kReverbKnobs},
    {"VORN80", kDualVorn80, kDualVorn80Knobs, kReductionGroup},
    {"VORN80S", kVorn80, kVorn80Knobs, kReductionGroup},
    {"VORN70", kDualVorn70, kDualVorn70Knobs, kReductionGroup},
    {"VORN70S", kVorn70, kVorn70Knobs, kReductionGroup},
    {"EQUALIZER774", kEqualiser, kEqualiserKnobs, kEqualiserGroup},
    {"TAVREL", kTapeDeck, kTapeDeckKnobs},
}};

// The numbered types share four sets of settings. Their values are plain numbers, but for the gains and the filters.
constexpr std::array kAmbience{EffectSetting{200, 60},
                               EffectSetting{1000, 20},
                               EffectSetting{10, 7},
                               EffectSetting{10, 8},
                               EffectSetting{4, 2},
                               band(20),
                               band(110),
                               kGain};
constexpr std::array kAmbienceKnobs{"TIME", "PRE DELAY", "HI RATIO", "DIFFUSION", "DENSITY", "HPF", "LPF", "LEVEL"};

constexpr std::array kDelay{EffectSetting{1350, 500},
                            EffectSetting{198, 130},
                            EffectSetting{10, 7},
                            EffectSetting{6, 3},
                            EffectSetting{1350, 0},
                            band(100),
                            kGain};
constexpr std::array kDelayKnobs{"DELAY", "FB GAIN", "HI RATIO", "NOTE", "PRE DELAY", "LPF", "LEVEL"};

constexpr std::array kFreeze{EffectSetting{2},          EffectSetting{1000},  EffectSetting{60, 30},
                             EffectSetting{1000},       EffectSetting{2600},  EffectSetting{2600, 1300},
                             EffectSetting{2600, 2600}, EffectSetting{24, 12}};
constexpr std::array kFreezeKnobs{"REC MODE", "REC DELAY", "TRG LEVEL", "TRG MASK", "START", "LOOP", "END", "PITCH"};

/// A three-band compressor: its last three parameters, after the switches, solo the bands.
constexpr std::array kBands{band(40),
                            band(80),
                            EffectSetting{600, 500, Threshold},
                            EffectSetting{15, 7, Ratio},
                            kAttack,
                            kRelease,
                            kGain,
                            kGain,
                            kGain,
                            kGain};
constexpr std::array kBandsKnobs{"L-M XOVER", "M-H XOVER", "THRESHOLD", "RATIO",   "ATTACK",
                                 "RELEASE",   "LOW GAIN",  "MID GAIN",  "HI GAIN", "OUTPUT"};

/// The numbered types from `firstCode` up to the next row's share these settings.
struct SharedKind {
    int firstCode;
    std::span<const EffectSetting> settings;
    std::span<const char* const> knobs;
    unsigned groups;
};

// The codes must rise from row to row and the first must be 0, because numberedType relies on
// both. Codes 0 to 10 use the first row, 11 to 34 the second, 35 to 39 the third and 40 to 44 the
// last.
constexpr std::array<SharedKind, 4> kSharedKinds{{
    {0, kAmbience, kAmbienceKnobs, 0},
    {11, kDelay, kDelayKnobs, kTempoGroup},
    {35, kFreeze, kFreezeKnobs, kFreezeGroup},
    {40, kBands, kBandsKnobs, kSoloGroup | kReductionGroup},
}};

EffectType numberedType(int code)
{
    // Searching from the back finds the last row that starts at or before the code. Code 20 passes
    // over 40 and 35 and stops at 11, the delays. The row for 0 matches any code that effectType
    // lets through, so the result is not compared with the end.
    const auto kind = std::ranges::find_if(kSharedKinds | std::views::reverse,
                                           [code](const SharedKind& row) { return row.firstCode <= code; });
    // Names count from 1, so code 0 is "EFFECT 1".
    return {"EFFECT " + std::to_string(code + 1), kind->settings, kind->knobs, kind->groups};
}

} // namespace

EffectType effectType(int code)
{
    // A code outside the range gives a type without name, knobs or groups, whose settings all read
    // as switches. A raw type has to go through effectCode first: the raw value 56 would end here,
    // although its code 52 has a type.
    if (code < 0 || code >= kEffectCodes)
        return {};
    return code < kHallReverb ? numberedType(code) : kDedicatedTypes[code - kHallReverb];
}

} // namespace Console
