/*
 * Computes the code a meter shows from the cell values and the time alone, without stored state.
 * signalCode() has meterDb() choose a source by element: channel and clip meters run the made-up
 * programme through the channel's processing, while the rest read it directly or through a fixed
 * compression. The resulting dB value becomes a code only at the end.
 */
#include "console/meters/MeterSignal.h"

#include "console/meters/LevelCode.h"
#include "console/texts/Units.h"

#include <cmath>
#include <numbers>

namespace Console {
namespace {

constexpr double kSilenceDb = -200;
constexpr double kTenthsPerDb = 10;

/// The level, in dB, at each point of a channel, and the gains of its gate and compressor.
struct ChannelLevels {
    double source = 0;
    double preGate = 0;
    double gateGain = 0;
    double compGain = 0;
    double preFader = 0;
    double postFader = 0;
    double postOn = 0;
};

/// By squaring, as std::pow would cost the readings of every meter twenty times a second.
double power24(double x)
{
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double x8 = x4 * x4;
    return x8 * x8 * x8;
}

/// Phrases with short rests between them, and a decaying beat on top: from about -55 to -4 dB.
double programmeDb(int voice, double seconds)
{
    constexpr double kLoudestDb = -4;
    constexpr double kRestDepthDb = 36;
    constexpr double kBeatDecayDb = 10;
    constexpr double kSwellDb = 5;

    // Multiples of an irrational number never repeat, so no two voices share their tempo or phase.
    const double character = std::fmod((voice + 1) * std::numbers::phi, 1.0);
    // The tempo lies between 1.4 and 2.4 beats a second, and the start is shifted by up to a
    // minute.
    const double beats = (seconds + 60 * character) * (1.4 + character);
    // The high power keeps this near 0 except around the peaks of the sine, one every 12 beats. At
    // beat 6 the level drops by the full 36 dB, at beat 4 by only about 1 dB.
    const double rest = power24(std::sin(beats * std::numbers::pi / 12));
    const double swell = (1 + std::sin(beats * 0.83)) / 2;
    return kLoudestDb - kRestDepthDb * rest - kBeatDecayDb * std::fmod(beats, 1.0) - kSwellDb * swell;
}

double gateGainDb(const CellValues& values, Cell gate, double inputDb)
{
    constexpr double kSteepness = 4;
    if (!values[gate.withParameter(Gate::kOn)])
        return 0;
    const double threshold = values[gate.withParameter(Gate::kThreshold)] / kTenthsPerDb;
    // The threshold is stored in tenths of a dB but the range in whole ones, and the range must
    // not be above 0 or the clamp is undefined. With a threshold of -26 dB, an input of -30 dB
    // gives -16 dB, or the range if that is nearer 0.
    return std::clamp<double>((inputDb - threshold) * kSteepness, values[gate.withParameter(Gate::kRange)], 0);
}

double compressionDb(double inputDb, double thresholdDb, double ratio)
{
    // Only the part above the threshold is reduced: -10 dB against a threshold of -18 dB at ratio
    // 2 gives -4 dB.
    return std::min(thresholdDb - inputDb, 0.0) * (1 - 1 / ratio);
}

double compGainDb(const CellValues& values, Cell compressor, double inputDb)
{
    if (!values[compressor.withParameter(Compressor::kOn)])
        return 0;
    return compressionDb(inputDb, values[compressor.withParameter(Compressor::kThreshold)] / kTenthsPerDb,
                         compressionRatio(values[compressor.withParameter(Compressor::kRatio)]));
}

// Each point builds on the one before, so the order of these steps is the signal path. Channels
// other than inputs keep a gate gain of 0.
ChannelLevels channelLevels(const CellValues& values, ChannelKind kind, int channel, double seconds)
{
    const auto cell = [channel](int element) { return Cell{element, 0, channel}; };
    ChannelLevels db;
    db.preGate = db.source = programmeDb(kFirstChannels[kind] + channel, seconds);
    if (kind == kInput) {
        db.preGate += values[cell(Elements::kInputAttenuator)] / kTenthsPerDb;
        db.gateGain = gateGainDb(values, cell(Elements::kInputGate), db.preGate);
    }
    // The compressor hears the gated level, so a closing gate also eases the compression.
    db.compGain = compGainDb(values, cell(Elements::kCompressor[kind]), db.preGate + db.gateGain);
    db.preFader = db.preGate + db.gateGain + db.compGain;
    db.postFader = db.preFader + levelInDb(values[cell(Elements::kFader[kind])]);
    db.postOn = values[cell(Elements::kOn[kind])] ? db.postFader : kSilenceDb;
    return db;
}

double channelMeterDb(const CellValues& values, ChannelKind kind, Cell meter, double seconds)
{
    using L = ChannelLevels;
    // In the order of InputMeter::Parameter and OutputMeter::Parameter.
    static constexpr std::array kInputPoints{&L::source, &L::preGate,  &L::preFader, &L::postFader,
                                             &L::postOn, &L::preFader, &L::compGain, &L::gateGain};
    static constexpr std::array kOutputPoints{&L::source, &L::preFader, &L::postFader, &L::postOn,
                                              &L::postOn, &L::preFader, &L::compGain};
    // The parameter indexes the table unchecked, so the meter must be an existing cell.
    return channelLevels(values, kind, meter.channel, seconds).*
           (kind == kInput ? kInputPoints[meter.parameter] : kOutputPoints[meter.parameter]);
}

/// A clip cell shows the loudest point of its channel.
double clipMeterDb(const CellValues& values, Cell meter, double seconds)
{
    static constexpr std::array kRowStarts{
        0, 24, kFirstStereoInput, kFirstChannels[kMix], kFirstChannels[kMatrix], kOverallChannels};
    // The parameter is a row of clip cells and the channel a place in it: row 1, channel 3 is
    // overall channel 27.
    const int overall = kRowStarts[meter.parameter] + meter.channel;
    // Past the end of a shorter row the cell stays silent instead of showing the next row's first
    // channel.
    if (overall >= kRowStarts[meter.parameter + 1])
        return kSilenceDb;
    // The search finds the first kind that starts beyond this channel, and the kind before it owns
    // the channel. A channel exactly at a start belongs to the kind that starts there.
    const auto kind = ChannelKind(std::ranges::upper_bound(kFirstChannels, overall) - kFirstChannels.begin() - 1);
    const ChannelLevels db = channelLevels(values, kind, overall - kFirstChannels[kind], seconds);
    return std::max(db.preGate, db.postFader);
}

/// The effects, the monitor and the cue bus.
double otherMeterDb(const CellValues& values, Cell meter, double seconds)
{
    constexpr double kEffectThresholdDb = -18;
    constexpr double kEffectRatio = 2;
    constexpr double kLagPerPoint = 0.04;

    const int voice = meter.element * kEffectUnits + meter.channel;
    // The points of one meter share a voice and differ only in time: parameter 5 shows what
    // parameter 0 will show 0.2 seconds later.
    const double db = programmeDb(voice, seconds + meter.parameter * kLagPerPoint);
    if (!isGainReduction(meter))
        return db;
    const bool bypassed = values[{Elements::kEffect, Effect::kBypass, meter.channel}];
    return bypassed ? 0 : compressionDb(db, kEffectThresholdDb, kEffectRatio);
}

double meterDb(const CellValues& values, Cell meter, double seconds)
{
    for (const ChannelKind kind : kChannelKinds) {
        if (meter.element == Elements::kChannelMeter[kind])
            return channelMeterDb(values, kind, meter, seconds);
    }
    return meter.element == Elements::kClipMeter ? clipMeterDb(values, meter, seconds)
                                                 : otherMeterDb(values, meter, seconds);
}

} // namespace

bool isMeter(Cell cell)
{
    // This relies on the meter elements being numbered in one block, from the input channel meter
    // to the cue meter.
    return cell.element >= Elements::kChannelMeter[kInput] && cell.element <= Elements::kCueMeter &&
           catalogue().contains(cell);
}

bool isGainReduction(Cell meter)
{
    if (meter.element == Elements::kEffectMeter)
        return meter.parameter >= EffectMeter::kFirstGain && meter.parameter < EffectMeter::kFirstVu;
    // Input meters have the gate gain after the compressor gain, so both count here.
    if (meter.element == Elements::kChannelMeter[kInput])
        return meter.parameter >= InputMeter::kCompGain;
    return Elements::kChannelMeter.contains(meter.element) && meter.parameter == OutputMeter::kCompGain;
}

int restingCode(Cell meter)
{
    return isGainReduction(meter) ? kFullScaleCode : 0;
}

int signalCode(const CellValues& values, Cell meter, double seconds)
{
    const double db = meterDb(values, meter, seconds);
    // levelCode() stops at the full-scale code, so anything above 0 dB needs its own code. A gain
    // of exactly 0 dB still gives full scale.
    return db > 0 ? kOverCode : levelCode(db);
}

} // namespace Console
