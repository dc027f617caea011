#pragma once

#include "widgets/models/reverb/MeasuredEnvelopes.h"
#include "widgets/models/reverb/ReverbSettings.h"

#include <vector>

/// A measured decay, stretched to the present settings: its onset onto the time that the delay setting gives, and
/// its tail onto the rest of the reverb time. It starts at the settings of the measurement. Times are in ms.
class DecayEnvelope {
public:
    /// Keeps a reference to `measured`.
    explicit DecayEnvelope(const Reverb::MeasuredEnvelope& measured);

    void setReverbTime(int index);
    void setRoomSize(int size);
    void setDelay(int steps);
    void setDelayTime(float ms) { m_delayMs = ms; }
    void setHighRatio(int tenths) { m_highRatio = tenths; }
    void setLowRatio(int tenths) { m_lowRatio = tenths; }
    /// The factor on the length of one band's tail; above 0.
    void setBandRatio(int band, double ratio) { m_bandRatio[band] = ratio; }

    /// dB above an amplitude of 1, at `t` after the initial delay.
    float level(int band, float t) const;

    // Where the settings show on the time axis, which includes the initial delay.
    float delayTime() const { return m_delayMs; }
    float endTime() const { return float(m_delayMs + m_lengthMs); }
    float onsetEndTime() const { return float(m_delayMs + m_onsetEnd); }
    float roomTime() const;
    float highRatioTime() const { return ratioTime(m_highRatio); }
    float lowRatioTime() const { return ratioTime(m_lowRatio); }

    // Their inverses, limited to the range of the setting.
    int reverbTimeFromTime(float t) const;
    int delayFromTime(float t) const;
    int roomFromTime(float t) const { return int(roomAt(t)); }
    int highRatioFromTime(float t) const { return int(highRatioAt(t)); }
    int lowRatioFromTime(float t) const { return int(lowRatioAt(t)); }
    float roomAt(float t) const;
    float highRatioAt(float t) const { return Reverb::kHighRatioRange.bound(ratioAt(t)); }
    float lowRatioAt(float t) const { return Reverb::kLowRatioRange.bound(ratioAt(t)); }

private:
    void load();
    void recompute();
    double lengthMs(int roomSize, int reverbTime) const;
    float ratioTime(int tenths) const;
    float ratioAt(float t) const;
    double measuredLevel(double t) const;

    const Reverb::MeasuredEnvelope& m_measured;
    /// The measurement in dB, one entry a millisecond.
    std::vector<float> m_levels;
    double m_measuredOnsetMs;
    double m_measuredLengthMs;

    int m_reverbTime;
    int m_roomSize;
    int m_delay;
    int m_highRatio = Reverb::kUnityRatio;
    int m_lowRatio = Reverb::kUnityRatio;
    float m_delayMs = 0;
    std::array<double, Reverb::kBandCount> m_bandRatio{1, 1, 1};

    double m_lengthMs = 0;
    double m_onsetEnd = 0;
};
