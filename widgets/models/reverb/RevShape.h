#pragma once

#include "widgets/models/filters/FilterSection.h"
#include "widgets/models/reverb/DecayEnvelope.h"

/// The settings of one reverb, and the curves that picture them. It starts as the measured hall, unfiltered.
class RevShape {
public:
    struct Settings {
        int type = Reverb::kHall;
        int reverbTime = Reverb::kMeasuredEnvelopes[Reverb::kHall].reverbTime;
        int roomSize = Reverb::kMeasuredEnvelopes[Reverb::kHall].roomSize;
        int delay = Reverb::kMeasuredEnvelopes[Reverb::kHall].delay;
        int initialDelay = Reverb::kInitialDelayRange.min;
        int diffusion = Reverb::kDiffusionRange.max;
        int highPass = Reverb::kHighPassRange.min;
        int lowPass = Reverb::kLowPassRange.max;
        int highRatio = Reverb::kUnityRatio;
        int lowRatio = Reverb::kUnityRatio;
        int lowFreq = Reverb::kLowFreqRange.min;
        int param10 = Reverb::kParam10Range.max;
    };

    /// The lowest level of the curves, in dB below full scale.
    static constexpr float kFloorDb = -96;

    RevShape();

    const Settings& settings() const { return m_settings; }
    /// The envelope of the present type.
    const DecayEnvelope& current() const { return m_envelopes[m_settings.type]; }

    // Each limits its value to the setting's range.
    void setType(int kind);
    void setReverbTime(int index);
    void setInitialDelay(int tenthsOfMs);
    void setDiffusion(int diffusion);
    void setRoomSize(int size);
    void setDelay(int steps);
    void setHighPass(int index);
    void setLowPass(int index);
    void setHighRatio(int tenths);
    void setLowRatio(int tenths);
    void setLowFreq(int index);
    void setParam10(int value);

    // The time axis of the envelope curves: its length in ms and the number of its points.
    float timeLength() const { return m_timeLength; }
    void setTimeLength(float ms) { m_timeLength = ms; }
    int pointCount() const { return m_pointCount; }
    void setPointCount(int count) { m_pointCount = count; }

    /// Writes pointCount() levels of one band, in dB below full scale.
    void envelopeCurve(float* out, int band) const;
    /// Writes the response of both filters in dB, at `count` frequencies that divide the audio range evenly.
    void filterCurve(float* out, int count) const;
    /// Writes the time in ms at which the reverb has decayed, at the same frequencies.
    void reverbTimeCurve(float* out, int count) const;
    /// The end of the onset in ms, moved onto a curve point that stays clear of the initial delay.
    float delayKnobTime() const;

private:
    DecayEnvelope& envelope() { return m_envelopes[m_settings.type]; }
    float pointSpacing() const { return m_timeLength / float(m_pointCount); }
    double filterDb(double hz) const;
    double decayRatio(double hz) const;
    void updateBandRatios();

    Settings m_settings;
    float m_timeLength = 800;
    int m_pointCount = 1024;
    std::array<DecayEnvelope, Reverb::kKindCount> m_envelopes;
    FilterSection m_highPassFilter;
    FilterSection m_lowPassFilter;
    // The gain of these two is the factor on the reverb time.
    FilterSection m_highShelf;
    FilterSection m_lowShelf;
};
