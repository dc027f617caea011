/*
 * Checks the numbers behind the reverb graph without a window: the tables that turn settings into
 * times and frequencies, the measured decay envelopes, and the curves computed from them. The
 * envelopes are first compared with the measurements themselves, then stretched to other settings.
 * RevShape combines the settings, and its curves are compared with closed forms of the filters and
 * ratios. Times are in milliseconds and levels in dB, apart from decayTime(), which gives seconds.
 */
#include "tests/effectgraphs/ClosedForms.h"
#include "widgets/models/reverb/RevShape.h"
#include "widgets/models/reverb/ReverbScales.h"

using namespace ClosedForms;
using namespace Reverb;

namespace {

// The closed forms work on powers, so the amplitude is squared first: 0.5 becomes 0.25, or about
// -6 dB.
double levelOf(double amplitude)
{
    return decibels(amplitude * amplitude);
}

TEST(ReverbTables, TimesStretchWithTheRoomAndFrequenciesRoundByRatio)
{
    EXPECT_DOUBLE_EQ(decayTime(kHall, 30, 26), 2.9);
    EXPECT_DOUBLE_EQ(decayTime(kHall, 31, 26), 3.002);
    EXPECT_DOUBLE_EQ(decayTime(kHall, 0, 69), 10.302);
    EXPECT_DOUBLE_EQ(decayTime(kRoom, 19, 2), 0.5);
    EXPECT_DOUBLE_EQ(decayTime(7, 0, 57), 10);

    for (size_t index = 0; index < kFrequencies.size(); ++index) {
        // The table holds rounded values, twenty to a decade, so each may be up to 5 % off the
        // exact one. Index 20 stands for about 200 Hz.
        EXPECT_NEAR(kFrequencies[index] / (20 * std::pow(10, index / 20.0)), 1, 0.05) << index;
        EXPECT_EQ(nearestFrequencyIndex(kFrequencies[index]), short(index));
    }
    // The border between two entries is judged by ratio, not by difference, and here it falls
    // between 20.9 and 21 Hz.
    EXPECT_EQ(nearestFrequencyIndex(20.9f), 0);
    EXPECT_EQ(nearestFrequencyIndex(21), 1);
    // Frequencies beyond a filter's range stop at its end: index 52 is about 8 kHz, 34 about 1 kHz
    // and 60 about 20 kHz.
    EXPECT_EQ(highPassIndex(19000), 52);
    EXPECT_EQ(lowPassIndex(500), 34);
    EXPECT_EQ(lowPassIndex(90000), 60);

    EXPECT_EQ(delayMsToRaw(12.7f), 120);
    EXPECT_EQ(delayMsToRaw(-3), 0);
    EXPECT_EQ(delayMsToRaw(200), 1250);
}

TEST(ReverbEnvelope, IsTheMeasurementAtItsOwnSettings)
{
    for (const MeasuredEnvelope& measured : kMeasuredEnvelopes) {
        SCOPED_TRACE(measured.kind);
        const DecayEnvelope envelope(measured);
        // The measurements count samples at 44.1 per millisecond, while level() takes
        // milliseconds.
        const auto levelAtSample = [&](double sample) { return envelope.level(1, float(sample / 44.1)); };
        EXPECT_NEAR(envelope.onsetEndTime(), measured.onset.samples / 44.1, 1e-3);
        // The onset rises linearly in amplitude. Sample 882, at 20 ms, has to lie within the onset
        // of each measurement for this to hold.
        EXPECT_NEAR(levelAtSample(882), levelOf(882 * measured.onset.ramp), 0.01);

        // Each piece must start where the one before ends, which a mistyped digit would break.
        double amplitude = measured.onset.samples * measured.onset.ramp;
        double sample = measured.onset.samples;
        for (const MeasuredEnvelope::Segment& segment : measured.segments) {
            // A ratio of 0.007 off is a step of about 0.06 dB.
            EXPECT_NEAR(amplitude / segment.amplitude, 1, 0.007) << segment.amplitude;
            EXPECT_NEAR(levelAtSample(sample + 2000), levelOf(segment.amplitude * std::exp(2000 * segment.slope)),
                        0.01);
            // Each segment decays exponentially over 4000 samples, so its end value is carried on
            // to be compared with the start of the next.
            amplitude = segment.amplitude * std::exp(4000 * segment.slope);
            sample += 4000;
        }
        // Past the last segment the decay goes on with that segment's slope.
        EXPECT_NEAR(levelAtSample(sample + 9000), levelOf(amplitude * std::exp(9000 * measured.segments.back().slope)),
                    0.15);
    }
}

TEST(ReverbEnvelope, StretchesOnsetAndTailWithoutAStep)
{
    const DecayEnvelope measured(kMeasuredEnvelopes[kRoom]);
    DecayEnvelope stretched = measured;
    stretched.setReverbTime(17);
    stretched.setDelay(63);
    stretched.setBandRatio(2, 0.5);

    constexpr float kEnd = 2000;
    constexpr float kPeak = 0.4f * kEnd; // the onset's limit
    // The delay asks for a longer onset than the decay allows, so it is capped at 0.4 of 2000 ms,
    // which is 800 ms.
    EXPECT_FLOAT_EQ(stretched.onsetEndTime(), kPeak);
    for (const float t : {kPeak - 0.01f, kPeak + 0.01f})
        EXPECT_NEAR(stretched.level(2, t), measured.level(2, measured.onsetEndTime()), 0.01);
    EXPECT_NEAR(stretched.level(0, kEnd), measured.level(0, measured.endTime()), 0.01);
    // A ratio of 0.5 halves the tail but not the onset, so band 2 ends at 800 + 0.5 * 1200 = 1400
    // ms, the middle of the two.
    EXPECT_NEAR(stretched.level(2, (kPeak + kEnd) / 2), measured.level(2, measured.endTime()), 0.01);
}

TEST(ReverbShape, EachTimeLeadsBackToItsSetting)
{
    using Envelope = DecayEnvelope;
    // Each row pairs a setter with the time it moves and the inverse that a dragged knob would
    // need. The delay stops at 50, because above the onset's limit different settings would share
    // one time.
    const struct {
        const char* name;
        void (RevShape::*set)(int);
        float (Envelope::*time)() const;
        int (Envelope::*setting)(float) const;
        Range range;
    } cases[] = {
        {"time", &RevShape::setReverbTime, &Envelope::endTime, &Envelope::reverbTimeFromTime, kReverbTimeRange},
        {"room", &RevShape::setRoomSize, &Envelope::roomTime, &Envelope::roomFromTime, kRoomSizeRange},
        {"high", &RevShape::setHighRatio, &Envelope::highRatioTime, &Envelope::highRatioFromTime, kHighRatioRange},
        {"low", &RevShape::setLowRatio, &Envelope::lowRatioTime, &Envelope::lowRatioFromTime, kLowRatioRange},
        // Below the limit of the onset.
        {"delay", &RevShape::setDelay, &Envelope::onsetEndTime, &Envelope::delayFromTime, {0, 50}},
    };
    for (const int kind : {kHall, kRoom, kPlate}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << each.name << " of kind " << kind);
            RevShape shape;
            shape.setInitialDelay(350);
            shape.setType(kind);
            // The reference is taken after the type is chosen and read again after each setter, so
            // the setters must change this same envelope.
            const Envelope& envelope = shape.current();
            for (int value = each.range.min; value <= each.range.max; ++value) {
                (shape.*each.set)(value);
                // Just past it, for the inverses that truncate.
                EXPECT_EQ((envelope.*each.setting)((envelope.*each.time)() * 1.003f), value);
            }
            // An initial delay of 350 is 35 ms, so these are the very start of the reverb and a
            // moment before it. Both must give the lowest setting instead of a negative one.
            for (const float early : {35.0f, -10.0f})
                EXPECT_EQ((envelope.*each.setting)(early), each.range.min);
        }
    }
}

TEST(ReverbShape, CurvesFollowTheFiltersAndRatios)
{
    RevShape shape;
    shape.setHighPass(20);
    shape.setLowPass(46);
    shape.setHighRatio(3);
    shape.setLowRatio(14);
    shape.setLowFreq(28);
    shape.setInitialDelay(1000);
    const auto filterDb = [](double f) {
        return decibels(onePoleHighPass(f, 200, kSampleRate) * onePoleLowPass(f, 4000, kSampleRate));
    };
    // The closed forms give powers, hence the square root. The low end tends to 1.4, and dividing
    // by a high shelf with a gain of 1 / 0.3 takes the high end down to 0.3.
    const auto ratio = [](double f) {
        return std::sqrt(lowShelfAbove(warpedRatio(f, 500, kSampleRate), 1.4) /
                         highShelf(1, warpedRatio(f, 4000, kSampleRate), 1 / 0.3));
    };

    std::array<float, 30> levels, times;
    shape.filterCurve(levels.data(), 30);
    shape.reverbTimeCurve(times.data(), 30);
    for (int point = 0; point < 30; ++point) {
        // Ten points make a decade, so thirty reach from 20 Hz to about 15.9 kHz.
        const double f = 20 * std::pow(10, point / 10.0);
        EXPECT_NEAR(levels[point], filterDb(f), 1e-3) << f;
        EXPECT_NEAR(times[point], 100 + 2900 * ratio(f), 0.01) << f;
    }

    const DecayEnvelope measured(kMeasuredEnvelopes[kHall]);
    const float peak = measured.onsetEndTime();
    std::array<float, 40> envelope;
    shape.setPointCount(40);
    shape.setTimeLength(3000);
    for (int band = 0; band < kBandCount; ++band) {
        const double f = kBandFrequencies[band];
        shape.envelopeCurve(envelope.data(), band);
        // Points are 75 ms apart, and the fourth falls on the peak.
        EXPECT_NEAR(envelope[1], -96 + filterDb(f), 1e-3);
        EXPECT_NEAR(envelope[3], -96 + filterDb(f) + measured.level(0, peak), 0.01);
        // Point 13 is at 975 ms, 750 ms after the peak at 225. A tail stretched by the ratio has
        // then decayed as far as the measured one after 750 / ratio.
        EXPECT_NEAR(envelope[13], -96 + filterDb(f) + measured.level(0, float(peak + 750 / ratio(f))), 0.01);
    }
}

} // namespace
