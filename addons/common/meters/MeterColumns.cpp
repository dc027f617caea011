/*
 * Lays out the columns of the meter pages as tables of position, channel and relative addresses.
 * Each public function fills a static vector on its first call and returns that same vector from
 * then on. It is not changed afterwards, so a MeterCell can keep pointers to its elements. Input
 * columns derive their place from the channel number through inputColumn(), while output columns
 * are added section by section with offsets of their own.
 */
#include "addons/common/Channels.h"
#include "addons/common/meters/MeterAddresses.h"
#include "addons/common/meters/MeterColumn.h"

namespace MeterColumns {
namespace {

using namespace MeterAddresses;
using Kind = MeterPointKind;

// Columns in a row of channels, as on the desk.
constexpr int kRowLength = 24;
constexpr int kPitch = 25;
// Every eighth column of a row of channels leaves a gap of this much.
constexpr int kBlockGap = 8;
constexpr int kBlock = 8;

// The third input row holds the stereo inputs and effect returns as pairs.
constexpr int kFirstStereoInput = Channels::kStereoInputs.first;
constexpr int kPairedPitch = 30;
constexpr int kPairGap = 10;
constexpr int kEffectReturnGap = 71;
constexpr int kStereoInputs = Channels::kStereoInputs.count;

constexpr int kMixes = Channels::kMixes.count;
constexpr int kMatrices = Channels::kMatrices.count;
constexpr int kStereos = Channels::kStereoOuts.count;
constexpr int kMonitors = 3;
constexpr int kCues = 2;
// Where the sections of the second output row begin.
constexpr int kStereoX = 282;
constexpr int kMonitorX = 466;
constexpr int kCueX = 566;
// Between the matrices and the stereo buses of the output gain reduction.
constexpr int kReductionStereoGap = 83;

int channelX(int j)
{
    // The integer division counts the gaps passed so far: column 7 lies at 175, column 8 at 200 +
    // 8 = 208.
    return kPitch * j + kBlockGap * (j / kBlock);
}

int pairedX(int c)
{
    // Two columns and a gap make 70: columns 0 to 3 lie at 0, 30, 70 and 100. From the first
    // effect return on, the wider gap is added once to every column.
    return kPairedPitch * c + kPairGap * (c / 2) + (c >= kStereoInputs ? kEffectReturnGap : 0);
}

// Input channel i of a row of 24, or of the paired third row.
MeterColumn inputColumn(int i, Kind kind, std::span<const char* const> levels)
{
    const bool paired = i >= kFirstStereoInput;
    // Channel 30 is column 6 of row 1, at x 150. A paired column is placed by its distance from
    // the first stereo input instead of its remainder.
    return {.x = paired ? pairedX(i - kFirstStereoInput) : channelX(i % kRowLength),
            .row = i / kRowLength,
            .kind = kind,
            .channel = i,
            .levels = levels,
            .fader = kInputFader};
}

const char* inputClip(int i, int* channel)
{
    constexpr const char* clips[] = {kInput1To24Clip, kInput25To48Clip, kStInFxRtnClip};
    // The cap keeps the group inside the three clip names. Channel 30 falls in group 1 and becomes
    // clip channel 6; from 48 on, channels are counted from 48 however many follow.
    const int group = std::min(i / kRowLength, 2);
    *channel = i - group * kRowLength;
    return clips[group];
}

} // namespace

const std::vector<MeterColumn>& inputMeters()
{
    static const std::vector<MeterColumn> columns = [] {
        constexpr int kInputs = Channels::kEffectReturns.end();
        std::vector<MeterColumn> result;
        for (int i = 0; i < kInputs; ++i) {
            MeterColumn column = inputColumn(i, Kind::Input, kInputLevels);
            column.clip = inputClip(i, &column.clipChannel);
            result.push_back(column);
        }
        return result;
    }();
    return columns;
}

const std::vector<MeterColumn>& inputReductions()
{
    static const std::vector<MeterColumn> columns = [] {
        constexpr int kReductions = Channels::kStereoInputs.end();
        std::vector<MeterColumn> result;
        for (int i = 0; i < kReductions; ++i) {
            MeterColumn column = inputColumn(i, Kind::Reduction, kInputReductions);
            // This page spaces all its rows evenly, so the paired position that inputColumn()
            // gives the stereo inputs is replaced. Row, channel and fader stay as they are.
            column.x = channelX(i % kRowLength);
            result.push_back(column);
        }
        return result;
    }();
    return columns;
}

const std::vector<MeterColumn>& outputMeters()
{
    static const std::vector<MeterColumn> columns = [] {
        std::vector<MeterColumn> result;
        // The values follow the field order of MeterColumn: x, row, kind, channel, levels, clip,
        // clip channel, fader. Several are plain integers, so a swapped pair would still compile.
        for (int i = 0; i < kMixes; ++i)
            result.push_back({channelX(i), 0, Kind::Output, i, kMixLevels, kMixClip, i, kMixFader});
        for (int i = 0; i < kMatrices; ++i)
            result.push_back({kPitch * i, 1, Kind::Output, i, kMatrixLevels, kMatrixStereoClip, i, kMatrixFader});
        // Matrices and stereo buses share one clip address, in which the stereo buses come after
        // the last matrix.
        for (int i = 0; i < kStereos; ++i)
            result.push_back({kStereoX + kPitch * i, 1, Kind::Output, i, kStereoLevels, kMatrixStereoClip,
                              kMatrices + i, kStereoFader});
        // Monitors and cues name neither clip nor fader, so they get no lamp and their labels stay
        // empty.
        for (int i = 0; i < kMonitors; ++i)
            result.push_back({kMonitorX + kPitch * i, 1, Kind::MonitorCue, i, kMonitorLevels});
        for (int i = 0; i < kCues; ++i)
            result.push_back({kCueX + kPitch * i, 1, Kind::MonitorCue, i, kCueLevels});
        return result;
    }();
    return columns;
}

const std::vector<MeterColumn>& outputReductions()
{
    static const std::vector<MeterColumn> columns = [] {
        // The quotient is 0 for the matrices and 1 for the stereo buses after them, which moves
        // the buses on by the gap. This holds while there are no more buses than matrices.
        const auto secondRowX = [](int j) { return kPitch * j + kReductionStereoGap * (j / kMatrices); };
        std::vector<MeterColumn> result;
        for (int i = 0; i < kMixes; ++i)
            result.push_back({channelX(i), 0, Kind::Reduction, i, kMixReduction, nullptr, 0, kMixFader});
        for (int i = 0; i < kMatrices; ++i)
            result.push_back({secondRowX(i), 1, Kind::Reduction, i, kMatrixReduction, nullptr, 0, kMatrixFader});
        for (int i = 0; i < kStereos; ++i)
            result.push_back(
                {secondRowX(kMatrices + i), 1, Kind::Reduction, i, kStereoReduction, nullptr, 0, kStereoFader});
        return result;
    }();
    return columns;
}

} // namespace MeterColumns
