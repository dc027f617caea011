#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

/// The vintage equaliser: a low band, four peaking bands and a high band, numbered from 1.
namespace VEQ {

inline constexpr short kLowBand = 1;
inline constexpr short kHighBand = 6;
inline constexpr int kBandCount = 6;
/// In the place of a band: the whole equaliser, or no band.
inline constexpr short kTotal = 0;
inline constexpr short kNoBand = 0;

/// The types of the low and the high band. Any other code counts as kSecondOrderShelf.
enum BandType : int { kSecondOrderPass, kFirstOrderPass, kFirstOrderShelf, kSecondOrderShelf };

/// A tag is an index of VEQModel::setParameter(). These are the ones that belong to no band.
enum Tag : int {
    kNoTag = -1,
    kModeTag = 0,
    kResetTag = 1,
    kInputLevelTag = 2,
    kOutputLevelTag = 27,
    kEmphasisFrequencyTag = 29,
    kEmphasisGainTag = 30,
};

struct BandInfo {
    int typeTag = kNoTag;
    int onTag = kNoTag;
    int gainTag = kNoTag;
    int qTag = kNoTag;
    int frequencyTag = kNoTag;
    double initialFrequency = 0;
    QColor bright;
    QColor dark;
};

inline constexpr BandInfo kBands[kBandCount] = {
    {3, 4, 5, kNoTag, 6, 100, {255, 0, 0}, {120, 9, 11}},
    {kNoTag, 7, 8, 9, 10, 200, {255, 152, 0}, {120, 78, 12}},
    {kNoTag, 11, 12, 13, 14, 400, {255, 255, 0}, {108, 112, 13}},
    {kNoTag, 15, 16, 17, 18, 800, {0, 255, 0}, {6, 112, 13}},
    {kNoTag, 19, 20, 21, 22, 1600, {0, 255, 255}, {6, 112, 115}},
    {23, 24, 25, kNoTag, 26, 3200, {204, 0, 255}, {108, 8, 139}},
};

/// The pointer image has a cell for each band, then one for each while it is held.
inline constexpr int kPointerCells = 2 * kBandCount;

constexpr bool isBand(int band)
{
    return band >= kLowBand && band <= kHighBand;
}

constexpr bool isPeakingBand(int band)
{
    return band > kLowBand && band < kHighBand;
}

/// Without tags for a number that is no band.
constexpr BandInfo bandInfo(int band)
{
    return isBand(band) ? kBands[band - kLowBand] : BandInfo();
}

/// Towards zero, and defined for every number: while a unit changes its effect type, its cells can mean anything.
inline int truncated(double value)
{
    constexpr double kLimit = 1e6;
    return std::isnan(value) ? 0 : int(std::clamp(value, -kLimit, kLimit));
}

} // namespace VEQ
