#pragma once

#include <vector>

/// A digital filter that is only ever drawn: its designs and its magnitude response. Frequencies `f` and sampling
/// rates `fs` are in Hz. Every cut is the mirror image in dB of the equal boost.
class FilterSection {
public:
    /// Of order 2, and silent until it is designed.
    FilterSection() { setOrder(2); }

    /// Leaves a silent filter of that order.
    void setOrder(int order);
    void reset() { setOrder(m_order); }

    // Low shelves whose transition ends at `f`, or for "Above" starts there.
    void designLowShelf1(double f, double dB, double fs);
    void designLowShelf1Above(double f, double dB, double fs);
    void designLowShelf2(double f, double dB, double fs);
    // High shelves whose transition starts at `f`.
    void designHighShelf1(double f, double dB, double fs);
    void designHighShelf2(double f, double dB, double fs);

    // Butterworth filters, 3 dB down at `f`.
    void designHighPass(int order, double f, double fs);
    void designLowPass(int order, double f, double fs);

    void designOnePoleLowPass(double f, double fs);
    void designOnePoleLowPass(double coefficient);
    /// Its corner lies near f / 2, as the effects' own does.
    void designOnePoleHighPass(double f, double fs);
    void designOnePoleHighPass(double coefficient);

    /// FilterMath::kSilenceDb where nothing passes.
    double responseDb(double f, double fs) const;

private:
    /// The factors of 1, z^-1 and z^-2.
    struct Polynomial {
        double z0 = 0;
        double z1 = 0;
        double z2 = 0;
    };
    struct Stage {
        Polynomial numerator;
        Polynomial denominator{1, 0, 0};
    };

    static Polynomial firstOrder(double corner, double gain = 1);
    static Polynomial secondOrder(double corner, double damping, double gain = 1);

    void setShelf(const Polynomial& boostZeros, const Polynomial& boostPoles, double dB);
    void setButterworth(int order, double corner, const Polynomial& pairOfZeros, const Polynomial& singleZero);
    void setOnePole(const Polynomial& numerator, double feedback);

    int m_order = 0;
    /// The first-order stage of an odd order comes last.
    std::vector<Stage> m_stages;
};
