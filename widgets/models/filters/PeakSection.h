#pragma once

#include <complex>

/// A peaking band, built around a band-pass BP whose peak is 1: a boost is 1 + k BP and a cut its reciprocal.
/// Frequencies `f` and sampling rates `fs` are in Hz. A band that was never designed is flat.
class PeakSection {
public:
    void design(double f, double fs, double q, double dB);
    void copyFrom(const PeakSection& other) { *this = other; }

    /// The `k` that reaches the designed gain.
    double k() const { return m_k; }
    std::complex<double> bandPass(double f, double fs) const;
    double boostResponseDb(double f, double fs, double k) const;
    double cutResponseDb(double f, double fs, double k) const;

private:
    // BP = m_gain (1 - z^-2) / (1 + m_feedback1 z^-1 + m_feedback2 z^-2)
    double m_gain = 0;
    double m_feedback1 = 0;
    double m_feedback2 = 0;
    double m_k = 0;
};
