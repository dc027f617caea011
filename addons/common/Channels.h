#pragma once

#include <QString>

#include <array>
#include <initializer_list>

/// The console's channels as the windows count them. The console library has its own copy of these numbers, and a
/// test holds the two together.
namespace Channels {

// The channel fields of a named address that stand for the channel that a proxy is bound to, or for its neighbours.
inline constexpr char kBoundField[] = "FE";
inline constexpr char kPartnerField[] = "FD";
inline constexpr char kStereoInputLeftField[] = "FC";
inline constexpr char kStereoInputRightField[] = "FB";
inline constexpr char kEffectReturnLeftField[] = "FA";
inline constexpr char kEffectReturnRightField[] = "F9";

/// A kind of channel.
struct Kind {
    int count;
    /// Where the kind begins among the overall channel indexes that the channel selection counts, or -1 outside them.
    int first;
    /// The channel field of each side of one strip: one, or its left and right channel.
    std::array<const char*, 2> fields;
    /// Counted when made: comparing the address of a field with null is no constant expression under the sanitizers.
    int sideCount;

    constexpr Kind(int count, int first, const char* field) : count(count), first(first), fields{field}, sideCount(1) {}
    constexpr Kind(int count, int first, const char* left, const char* right)
        : count(count), first(first), fields{left, right}, sideCount(2)
    {
    }

    constexpr int end() const { return first + count; }
    constexpr int sides() const { return sideCount; }
    /// A strip shows each side.
    constexpr int strips() const { return count / sides(); }
};

inline constexpr Kind kInputs{48, 0, kBoundField};
inline constexpr Kind kStereoInputs{8, kInputs.end(), kStereoInputLeftField, kStereoInputRightField};
inline constexpr Kind kEffectReturns{8, kStereoInputs.end(), kEffectReturnLeftField, kEffectReturnRightField};
inline constexpr Kind kMixes{24, kEffectReturns.end(), kBoundField};
inline constexpr Kind kMatrices{8, kMixes.end(), kBoundField};
/// STEREO A and B, each a left and a right channel.
inline constexpr Kind kStereoOuts{4, kMatrices.end(), kBoundField, kPartnerField};
inline constexpr Kind kDcas{8, -1, kBoundField};
inline constexpr int kOverallCount = kStereoOuts.end();

/// The number, from 0, under which input `index` is shown. In pair mode the channels of a pair are neighbours, one from
/// each half of the inputs, so that the inputs read 1, 25, 2, 26 ...
constexpr int shownInputNumber(int index, bool pairMode)
{
    return pairMode ? index / 2 + index % 2 * (kInputs.count / 2) : index;
}

/// A run of the overall channel indexes whose cells are in elements of their own. A named address has one
/// alternative for each part, and the channel of a cell counts from the part's first index.
struct Part {
    int first;
    int count;
};

/// The input side (inputs, stereo inputs and effect returns), MIX, MATRIX and STEREO.
inline constexpr std::array kParts{
    Part{kInputs.first, kMixes.first - kInputs.first},
    Part{kMixes.first, kMixes.count},
    Part{kMatrices.first, kMatrices.count},
    Part{kStereoOuts.first, kStereoOuts.count},
};

/// A named address with an alternative for each part, in the order of kParts, all in the bound channel's field, such
/// as "FEkInputPair/kPair;18FEkMixPair/kPair". An empty alternative passes over its part; parts after the last
/// alternative given are left out.
QString byPart(std::initializer_list<QString> alternatives);

} // namespace Channels
