#pragma once

#include "widgets/models/filters/FilterSection.h"
#include "widgets/models/filters/PeakSection.h"
#include "widgets/models/veq/EmphasisStage.h"
#include "widgets/models/veq/SmoothingStage.h"
#include "widgets/models/veq/VEQBands.h"

#include <array>

/// The settings of the vintage equaliser and its response. A band is designed when one of its settings is set.
class VEQModel {
public:
    /// With VEQ::kResetTag, this value zeroes the gains. Any other puts every setting back.
    static constexpr float kFlat = 2;

    VEQModel() { resetSettings(); }

    double sampleRate() const { return m_sampleRate; }
    /// Holds for the designs that follow, so set the bands again afterwards.
    void setSampleRate(double hz) { m_sampleRate = hz; }
    /// `index` is a tag of VEQBands.h. The two levels shape no curve and are ignored.
    void setParameter(int index, float value);

    /// The gain in dB at `f` Hz of one band, whether on or off, or of VEQ::kTotal.
    double response(double f, short which) const;

    // -1 for a number that is no band, or no band with that setting.
    short bandOn(short band) const { return VEQ::isBand(band) ? settings(band).on : -1; }
    double bandFrequency(short band) const { return VEQ::isBand(band) ? settings(band).frequency : -1; }
    double bandGain(short band) const { return VEQ::isBand(band) ? settings(band).gain : -1; }
    double bandQ(short band) const { return VEQ::isPeakingBand(band) ? settings(band).q : -1; }
    int bandType(short band) const { return VEQ::bandInfo(band).typeTag != VEQ::kNoTag ? settings(band).type : -1; }

    const EmphasisStage& emphasis() const { return m_emphasis; }
    const SmoothingStage& smoothing() const { return m_smoothing; }

private:
    struct Band {
        double frequency = 0;
        double gain = 0;
        double q = 1;
        int type = VEQ::kFirstOrderShelf;
        short on = 1;
    };

    Band& settings(int band) { return m_bands[band - VEQ::kLowBand]; }
    const Band& settings(int band) const { return m_bands[band - VEQ::kLowBand]; }
    const PeakSection& peak(int band) const { return m_peaks[band - VEQ::kLowBand - 1]; }

    void resetSettings();
    void flatten();
    void setBandParameter(int band, int index, float value);
    void setEmphasisParameter(int index, float value);
    void design(int band);
    void designLowBand();
    void designHighBand();
    double movedCorner(double f, double factor) const;
    double totalResponse(double f) const;

    double m_sampleRate = 44100;
    std::array<Band, VEQ::kBandCount> m_bands;
    FilterSection m_low;
    std::array<PeakSection, VEQ::kBandCount - 2> m_peaks;
    FilterSection m_high;
    double m_emphasisHz = 1000;
    double m_emphasisDb = 0;
    EmphasisStage m_emphasis;
    SmoothingStage m_smoothing{m_sampleRate};
};
