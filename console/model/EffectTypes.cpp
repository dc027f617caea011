#include "console/model/EffectTypes.h"

namespace Console {
namespace {

using enum EffectScale;

constexpr EffectSetting kOff;
constexpr EffectSetting kOn{1, 1};
constexpr EffectSetting kGain{360, 180, Gain};
constexpr EffectSetting kAttack{100, 10, Attack};
constexpr EffectSetting kRelease{120, 92, Release};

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
    std::ranges::copy(settings, std::ranges::copy(settings, both.begin()).out);
    return both;
}

constexpr EffectSetting band(int frequency)
{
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
constexpr std::array kTapeDeck{kTape, kGain, kGain, kGain, kTape, kGain, kGain, kGain};

const std::array<EffectType, kEffectCodes - kHallReverb> kDedicatedTypes{{
    {"LUMERA HALL", kHall},
    {"LUMERA ROOM", kRoom},
    {"LUMERA PLATE", kPlate},
    {"VORN80", kDualVorn80},
    {"VORN80S", kVorn80},
    {"VORN70", kDualVorn70},
    {"VORN70S", kVorn70},
    {"EQUALIZER774", kEqualiser},
    {"TAVREL", kTapeDeck},
}};

} // namespace

EffectType effectType(int code)
{
    if (code < 0 || code >= kEffectCodes)
        return {};
    return code < kHallReverb ? EffectType{"EFFECT " + std::to_string(code + 1)} : kDedicatedTypes[code - kHallReverb];
}

} // namespace Console
