/*
 * Turns tagged parameter changes into filter designs and sums those filters into a curve in dB. A
 * change is stored in the band that owns the tag, and then only that band is designed again; the
 * mode and reset tags redesign all bands. The response functions read the finished designs, so a
 * stored setting shows in the curve only once design() has run. Whether a band is on, and the sign
 * of a peaking band's gain, are instead looked up at each query.
 */
#include "widgets/models/veq/VEQModel.h"

#include "widgets/models/filters/FilterMath.h"

using namespace VEQ;

namespace {

/// The share of the sampling rate above which a response stays level, short of a low-pass's zero.
constexpr double kHighestShare = 0.48;

// A shelf's corner lies this far from the band's frequency, so that a 20 dB boost has its poles there.
constexpr double kFirstOrderSpread = 10;
// 20 dB is a factor of 10 in amplitude. Two poles share it in a second-order shelf, so each
// accounts for its root, about 3.16.
const double kSecondOrderSpread = std::sqrt(kFirstOrderSpread);

} // namespace

void VEQModel::resetSettings()
{
    for (int band = kLowBand; band <= kHighBand; ++band)
        settings(band) = {.frequency = bandInfo(band).initialFrequency};
}

void VEQModel::flatten()
{
    for (Band& band : m_bands) {
        band.gain = 0;
        // Zero gain does not level a pass filter, which takes no gain, so a band that is on
        // becomes a shelf. Frequency and Q stay.
        if (band.on)
            band.type = kFirstOrderShelf;
    }
}

void VEQModel::setParameter(int index, float value)
{
    // Bands without a type or Q hold kNoTag in that place, so -1 would otherwise match them and
    // overwrite a setting.
    if (index == kNoTag)
        return;
    if (index == kResetTag)
        value == kFlat ? flatten() : resetSettings();
    for (int band = kLowBand; band <= kHighBand; ++band) {
        if (index == kModeTag || index == kResetTag)
            design(band);
        else
            setBandParameter(band, index, value);
    }
    setEmphasisParameter(index, value);
}

void VEQModel::setEmphasisParameter(int index, float value)
{
    if (index == kEmphasisFrequencyTag)
        m_emphasisHz = value;
    else if (index == kEmphasisGainTag)
        m_emphasisDb = value;
    else if (index != kModeTag || truncated(value) != 0)
        return;
    m_emphasis.design(m_emphasisHz, m_emphasisDb, m_sampleRate);
}

void VEQModel::setBandParameter(int band, int index, float value)
{
    const BandInfo info = bandInfo(band);
    Band& target = settings(band);
    if (index == info.onTag) {
        // No new design is needed: totalResponse() skips a band that is off, and response() for a
        // single band ignores the flag.
        target.on = short(truncated(value));
        return;
    }
    if (index == info.typeTag)
        target.type = truncated(value);
    else if (index == info.gainTag)
        target.gain = value;
    else if (index == info.qTag)
        target.q = value;
    else if (index == info.frequencyTag)
        target.frequency = value;
    else
        return;
    design(band);
}

void VEQModel::design(int band)
{
    const Band& wanted = settings(band);
    if (band == kLowBand)
        designLowBand();
    else if (band == kHighBand)
        designHighBand();
    else
        m_peaks[band - kLowBand - 1].design(wanted.frequency, m_sampleRate, wanted.q, wanted.gain);
}

double VEQModel::movedCorner(double f, double factor) const
{
    return FilterMath::unwarp(factor * FilterMath::prewarp(f, m_sampleRate), m_sampleRate);
}

void VEQModel::designLowBand()
{
    const Band& band = settings(kLowBand);
    switch (band.type) {
    case kSecondOrderPass:
        return m_low.designHighPass(2, band.frequency, m_sampleRate);
    case kFirstOrderPass:
        return m_low.designOnePoleHighPass(band.frequency, m_sampleRate);
    case kFirstOrderShelf:
        // The corner moves up from the band's frequency, for 100 Hz to roughly 1000 Hz here and
        // 316 Hz in the second-order shelf. The high band mirrors this with the reciprocal
        // factors.
        return m_low.designLowShelf1(movedCorner(band.frequency, kFirstOrderSpread), band.gain, m_sampleRate);
    default:
        return m_low.designLowShelf2(movedCorner(band.frequency, kSecondOrderSpread), band.gain, m_sampleRate);
    }
}

void VEQModel::designHighBand()
{
    const Band& band = settings(kHighBand);
    switch (band.type) {
    case kSecondOrderPass:
        return m_high.designLowPass(2, band.frequency, m_sampleRate);
    case kFirstOrderPass:
        return m_high.designOnePoleLowPass(band.frequency, m_sampleRate);
    case kFirstOrderShelf:
        return m_high.designHighShelf1(movedCorner(band.frequency, 1 / kFirstOrderSpread), band.gain, m_sampleRate);
    default:
        return m_high.designHighShelf2(movedCorner(band.frequency, 1 / kSecondOrderSpread), band.gain, m_sampleRate);
    }
}

double VEQModel::response(double f, short which) const
{
    // At 44100 Hz the limit is 21168 Hz, and any higher frequency gets the value found there.
    f = std::min(f, kHighestShare * m_sampleRate);
    if (which == kTotal)
        return totalResponse(f);
    if (!isBand(which))
        return 0;
    if (!isPeakingBand(which))
        return (which == kLowBand ? m_low : m_high).responseDb(f, m_sampleRate);
    const PeakSection& section = peak(which);
    return settings(which).gain >= 0 ? section.boostResponseDb(f, m_sampleRate, section.k())
                                     : section.cutResponseDb(f, m_sampleRate, section.k());
}

/// The peaking bands work in parallel, the boosts forwards and the cuts as feedback, so their dB do not add up.
double VEQModel::totalResponse(double f) const
{
    double outerBands = 0;
    FilterMath::Complex boosts = 1;
    FilterMath::Complex cuts = 1;
    for (short band = kLowBand; band <= kHighBand; ++band) {
        if (!settings(band).on)
            continue;
        // With two boosts that each contribute 1 at `f`, the sum is 1 + 1 + 1 = 3, or 9.5 dB, not
        // twice the 6 dB of one alone. An equal boost and cut cancel to 0 dB.
        if (isPeakingBand(band))
            (settings(band).gain >= 0 ? boosts : cuts) += peak(band).k() * peak(band).bandPass(f, m_sampleRate);
        else
            outerBands += response(f, band);
    }
    return outerBands + FilterMath::toDb(boosts / cuts);
}
