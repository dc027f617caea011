#pragma once

#include "console/model/Numbers.h"
#include "memapi/ValueTable.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace Console {

/// The values that a parameter takes. Without further settings it is a switch that starts off.
struct ParameterType {
    int minimum = 0;
    int maximum = 1;
    int commonDefault = 0;
    int table = Table::Decimal;
    bool isMask = false;
    int (*channelDefault)(int channel) = nullptr;

    /// What is stored when `value` is written.
    constexpr int accept(int value) const { return isMask ? value & maximum : std::clamp(value, minimum, maximum); }
    constexpr int defaultFor(int channel) const { return channelDefault ? channelDefault(channel) : commonDefault; }

    constexpr ParameterType startingAt(int value) const { return {minimum, maximum, value, table, isMask}; }
    constexpr ParameterType byChannel(int (*rule)(int)) const { return {minimum, maximum, 0, table, isMask, rule}; }
};

namespace Types {
inline constexpr ParameterType kSwitch;
inline constexpr ParameterType kSwitchedOn = kSwitch.startingAt(1);
inline constexpr ParameterType kLevel{0, Level::kMaximum, 0, Table::Level};
inline constexpr ParameterType kPan{-63, 63, 0, Table::Pan};
inline constexpr ParameterType kFrequency{4, 124, 72, Table::Frequency};
inline constexpr ParameterType kQ{0, 40, 20, Table::Q};
inline constexpr ParameterType kMask{0, 255, 0, Table::Decimal, true};
inline constexpr ParameterType kWord{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
/// A meter's address holds no value.
inline constexpr ParameterType kMeter{0, 0};
} // namespace Types

inline constexpr int kCharactersPerWord = 4;

/// Word number `word` of a Latin-1 name that is padded with blanks. The first character is in the top byte.
constexpr int nameWord(std::string_view name, int word = 0)
{
    uint32_t packed = 0;
    for (int character = 0; character < kCharactersPerWord; ++character) {
        const size_t at = word * kCharactersPerWord + character;
        packed = packed << 8 | uint8_t(at < name.size() ? name[at] : ' ');
    }
    return int(packed);
}

} // namespace Console
