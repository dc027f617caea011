/*
 * Converts a measured amplitude envelope to a table in dB once, then reads that table at a speed
 * that depends on the settings. The setters for reverb time, room size and delay call recompute,
 * which derives the total length and the end of the onset; level maps a time through these two
 * back to the time of the measurement. The remaining methods turn settings into places on the time
 * axis and back. The three setters do not limit their values, so callers must pass them within
 * range.
 */
#include "widgets/models/reverb/DecayEnvelope.h"

#include <cmath>
#include <numbers>

using namespace Reverb;

namespace {

constexpr double kMsPerSecond = 1000;
constexpr double kSamplesPerMs = kSampleRate / kMsPerSecond;
constexpr double kDbPerNeper = 20 / std::numbers::ln10;
/// The whole range of the delay setting scales the onset by 16.
constexpr double kNepersPerDelayStep = 4 * std::numbers::ln2 / kDelayRange.max;
// Keeps the onset shorter than the reverb, so that level always has a tail length above 0 to
// divide by.
constexpr double kLargestOnsetShare = 0.4;

double amplitudeAt(const MeasuredEnvelope& measured, int sample)
{
    if (sample < measured.onset.samples)
        return sample * measured.onset.ramp;
    const int intoTail = sample - measured.onset.samples;
    // Past the last segment its fall simply goes on.
    const int index = std::min(intoTail / kSegmentSamples, int(measured.segments.size()) - 1);
    const MeasuredEnvelope::Segment& segment = measured.segments[index];
    return segment.amplitude * std::exp((intoTail - index * kSegmentSamples) * segment.slope);
}

} // namespace

// lengthMs already reads m_measured here, so that member must stay declared before the lengths.
DecayEnvelope::DecayEnvelope(const MeasuredEnvelope& measured)
    : m_measured(measured), m_measuredOnsetMs(measured.onset.samples / kSamplesPerMs),
      m_measuredLengthMs(lengthMs(measured.roomSize, measured.reverbTime)), m_reverbTime(measured.reverbTime),
      m_roomSize(measured.roomSize), m_delay(measured.delay)
{
    load();
    recompute();
}

void DecayEnvelope::load()
{
    // The hall has 8199 + 19 * 4000 = 84199 samples, which makes 1909 entries.
    const int samples = m_measured.onset.samples + int(m_measured.segments.size()) * kSegmentSamples;
    m_levels.resize(size_t(samples / kSamplesPerMs));
    for (size_t ms = 1; ms < m_levels.size(); ++ms)
        m_levels[ms] = float(20 * std::log10(amplitudeAt(m_measured, int(ms * kSampleRate / kMsPerSecond))));
    // Silence has no level, so the start continues the line of the next two.
    m_levels[0] = 2 * m_levels[1] - m_levels[2];
}

void DecayEnvelope::setReverbTime(int index)
{
    m_reverbTime = index;
    recompute();
}

void DecayEnvelope::setRoomSize(int size)
{
    m_roomSize = size;
    recompute();
}

void DecayEnvelope::setDelay(int steps)
{
    m_delay = steps;
    recompute();
}

void DecayEnvelope::recompute()
{
    m_lengthMs = lengthMs(m_roomSize, m_reverbTime);
    // The onset is a share of the whole length, so it grows with reverb time and room size too.
    // Each quarter of kDelayRange.max doubles it, until the cap.
    const double onsetShare =
        m_measuredOnsetMs / m_measuredLengthMs * std::exp((m_delay - m_measured.delay) * kNepersPerDelayStep);
    m_onsetEnd = std::min(onsetShare, kLargestOnsetShare) * m_lengthMs;
}

double DecayEnvelope::lengthMs(int roomSize, int reverbTime) const
{
    return decayTime(m_measured.kind, roomSize, reverbTime) * kMsPerSecond;
}

float DecayEnvelope::level(int band, float t) const
{
    // All bands share the onset; the band ratio acts on the tail alone.
    if (t <= m_onsetEnd)
        return float(measuredLevel(std::max(t, 0.0f) * m_measuredOnsetMs / m_onsetEnd));
    // A ratio of 2 halves the speed at which the table is read, so that band's tail lasts twice as
    // long.
    const double tailSpeed = (m_measuredLengthMs - m_measuredOnsetMs) / (m_lengthMs - m_onsetEnd) / m_bandRatio[band];
    return float(measuredLevel(m_measuredOnsetMs + (t - m_onsetEnd) * tailSpeed));
}

double DecayEnvelope::measuredLevel(double t) const
{
    const double beyond = t - double(m_levels.size());
    // Beyond the table the last slope continues as a straight line in dB, about -0.01 dB per ms
    // for the hall.
    if (beyond > 0)
        return m_levels.back() + beyond * kSamplesPerMs * m_measured.segments.back().slope * kDbPerNeper;
    const size_t last = m_levels.size() - 1;
    const size_t before = std::min(size_t(t), last);
    return std::lerp(double(m_levels[before]), double(m_levels[std::min(before + 1, last)]), t - double(before));
}

float DecayEnvelope::roomTime() const
{
    // Uses the reverb time of the measurement, so this place does not move when the reverb time is
    // set.
    return float(m_delayMs + lengthMs(m_roomSize, m_measured.reverbTime));
}

float DecayEnvelope::ratioTime(int tenths) const
{
    return float(m_delayMs + m_lengthMs * tenths / kUnityRatio);
}

float DecayEnvelope::ratioAt(float t) const
{
    return float((t - m_delayMs) * double(kUnityRatio) / m_lengthMs);
}

float DecayEnvelope::roomAt(float t) const
{
    if (t <= m_delayMs)
        return kRoomSizeRange.min;
    const double factor = (t - m_delayMs) / m_measuredLengthMs;
    return float(kRoomSizeRange.bound(roomForFactor(m_measured.kind, factor)));
}

int DecayEnvelope::delayFromTime(float t) const
{
    // The logarithm below needs a time after the initial delay.
    if (t <= m_delayMs)
        return kDelayRange.min;
    // Undoes the exponential of recompute but not its cap: twice the measured share adds a quarter
    // of kDelayRange.max to the measured delay.
    const double stretch = (t - m_delayMs) / m_lengthMs / (m_measuredOnsetMs / m_measuredLengthMs);
    return int(std::lround(kDelayRange.bound(m_measured.delay + std::log(stretch) / kNepersPerDelayStep)));
}

int DecayEnvelope::reverbTimeFromTime(float t) const
{
    const double seconds = (t - m_delayMs) / roomFactor(m_measured.kind, m_roomSize) / kMsPerSecond;
    // Finds the last entry not above the time. Starting at the second entry keeps the result
    // inside the table even for times before the initial delay.
    const auto below = std::upper_bound(kDecayTimes.begin() + 1, kDecayTimes.end(), seconds) - 1;
    const int index = int(below - kDecayTimes.begin());
    // The shortest time holds until the next one is reached; all others round.
    const bool rounds = index > kReverbTimeRange.min && index < kReverbTimeRange.max;
    // A time exactly halfway takes the lower index.
    return rounds && below[1] - seconds < seconds - below[0] ? index + 1 : index;
}
