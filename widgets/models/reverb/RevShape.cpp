/*
 * Holds the settings of a reverb and samples its curves for drawing. Each setter bounds and stores
 * its value, then passes it to whatever depends on it: the envelope of the present type, one of
 * the two filters, or the shelves that model how decay varies with frequency. The filters and
 * shelves are shared by all types, but each type has its own envelope, and only the present one is
 * kept up to date. The curve methods read this prepared state and write into buffers of the
 * caller.
 */
#include "widgets/models/reverb/RevShape.h"

#include "widgets/models/filters/FilterMath.h"
#include "widgets/models/reverb/ReverbScales.h"

using namespace Reverb;

namespace {

constexpr double kHighShelfHz = 4000;
/// Curve points between the initial delay and the nearest place of the delay knob.
constexpr int kDelayKnobClearance = 3;

// The shelves are designed in dB, so the ratio is expressed as a gain: kUnityRatio gives 0 dB, a
// flat shelf, and twice that about 6 dB. The ratio must be above 0.
double ratioDb(int tenths)
{
    return 20 * std::log10(double(tenths) / kUnityRatio);
}

double curveFrequency(int point, int count)
{
    return positionToLog(point, kLowestHz, kHighestHz, 0, count);
}

} // namespace

// The envelopes are indexed by type, so their order here must be that of the kinds. They already
// start at the measured settings, but a new FilterSection is silent, so the filters and shelves
// have to be designed here.
RevShape::RevShape()
    : m_envelopes{DecayEnvelope(kMeasuredEnvelopes[kHall]), DecayEnvelope(kMeasuredEnvelopes[kRoom]),
                  DecayEnvelope(kMeasuredEnvelopes[kPlate])}
{
    setHighPass(m_settings.highPass);
    setLowPass(m_settings.lowPass);
    updateBandRatios();
}

void RevShape::setType(int kind)
{
    // The type comes first, because the calls below write to the envelope it selects. That
    // envelope may still hold the values from when its type was last in use.
    m_settings.type = kTypeRange.bound(kind);
    setReverbTime(m_settings.reverbTime);
    setInitialDelay(m_settings.initialDelay);
    setRoomSize(m_settings.roomSize);
    setDelay(m_settings.delay);
    updateBandRatios();
}

void RevShape::setReverbTime(int index)
{
    m_settings.reverbTime = kReverbTimeRange.bound(index);
    envelope().setReverbTime(m_settings.reverbTime);
}

void RevShape::setInitialDelay(int tenthsOfMs)
{
    m_settings.initialDelay = kInitialDelayRange.bound(tenthsOfMs);
    envelope().setDelayTime(delayRawToMs(float(m_settings.initialDelay)));
}

// Only kept for settings(); no curve depends on it.
void RevShape::setDiffusion(int diffusion)
{
    m_settings.diffusion = kDiffusionRange.bound(diffusion);
}

void RevShape::setRoomSize(int size)
{
    m_settings.roomSize = kRoomSizeRange.bound(size);
    envelope().setRoomSize(m_settings.roomSize);
}

void RevShape::setDelay(int steps)
{
    m_settings.delay = kDelayRange.bound(steps);
    envelope().setDelay(m_settings.delay);
}

void RevShape::setHighPass(int index)
{
    m_settings.highPass = kHighPassRange.bound(index);
    m_highPassFilter.designOnePoleHighPass(highPassIndexToHz(float(m_settings.highPass)), kSampleRate);
}

void RevShape::setLowPass(int index)
{
    m_settings.lowPass = kLowPassRange.bound(index);
    m_lowPassFilter.designOnePoleLowPass(lowPassIndexToHz(float(m_settings.lowPass)), kSampleRate);
}

void RevShape::setHighRatio(int tenths)
{
    m_settings.highRatio = kHighRatioRange.bound(tenths);
    updateBandRatios();
}

void RevShape::setLowRatio(int tenths)
{
    m_settings.lowRatio = kLowRatioRange.bound(tenths);
    updateBandRatios();
}

void RevShape::setLowFreq(int index)
{
    m_settings.lowFreq = kLowFreqRange.bound(index);
    updateBandRatios();
}

void RevShape::setParam10(int value)
{
    m_settings.param10 = kParam10Range.bound(value);
}

void RevShape::updateBandRatios()
{
    // Both shelves must be designed before the loop, since decayRatio reads them for each band.
    m_highShelf.designHighShelf1(kHighShelfHz, ratioDb(m_settings.highRatio), kSampleRate);
    m_lowShelf.designLowShelf1Above(lowFreqIndexToHz(float(m_settings.lowFreq)), ratioDb(m_settings.lowRatio),
                                    kSampleRate);
    envelope().setHighRatio(m_settings.highRatio);
    envelope().setLowRatio(m_settings.lowRatio);
    for (int band = 0; band < kBandCount; ++band)
        envelope().setBandRatio(band, decayRatio(kBandFrequencies[band]));
}

double RevShape::filterDb(double hz) const
{
    return m_highPassFilter.responseDb(hz, kSampleRate) + m_lowPassFilter.responseDb(hz, kSampleRate);
}

double RevShape::decayRatio(double hz) const
{
    // Adding levels multiplies the factors of the two shelves. The result is above 0, as
    // setBandRatio requires.
    return FilterMath::dbToGain(m_lowShelf.responseDb(hz, kSampleRate) + m_highShelf.responseDb(hz, kSampleRate));
}

void RevShape::envelopeCurve(float* out, int band) const
{
    band = std::clamp(band, 0, kBandCount - 1);
    const float spacing = pointSpacing();
    const float delay = current().delayTime();
    // Shifted so that a point falls on the peak, whose height would otherwise flicker as it moves.
    const float phase = std::fmod(current().onsetEndTime(), spacing);
    // An amplitude of 1 lies on this floor, and the filters shift the floor together with the
    // curve.
    const auto floor = float(kFloorDb + filterDb(kBandFrequencies[band]));
    for (int point = 0; point < m_pointCount; ++point) {
        const float t = float(point) * spacing;
        out[point] = floor + (t < delay ? 0 : std::max(current().level(band, t - delay + phase), 0.0f));
    }
}

void RevShape::filterCurve(float* out, int count) const
{
    for (int point = 0; point < count; ++point)
        out[point] = std::max(float(filterDb(curveFrequency(point, count))), kFloorDb);
}

void RevShape::reverbTimeCurve(float* out, int count) const
{
    const float delay = current().delayTime();
    const float length = current().endTime() - delay;
    // Only the decay is scaled: a delay of 20 ms, a length of 1000 ms and a ratio of 1.5 give 1520
    // ms.
    for (int point = 0; point < count; ++point)
        out[point] = float(delay + length * decayRatio(curveFrequency(point, count)));
}

float RevShape::delayKnobTime() const
{
    const float spacing = pointSpacing();
    // Rounding down picks the same point on which envelopeCurve puts the peak.
    const int onsetEnd = int(current().onsetEndTime() / spacing);
    // At 0.78125 ms a point, an initial delay of 20 ms falls in point 25, so the knob stays at
    // point 28 or later, 21.875 ms.
    const int earliest = int(current().delayTime() / spacing) + kDelayKnobClearance;
    return float(std::max(onsetEnd, earliest)) * spacing;
}
