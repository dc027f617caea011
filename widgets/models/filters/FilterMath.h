#pragma once

#include <cmath>
#include <complex>
#include <numbers>

/// What all filter designs share. Frequencies `f` and sampling rates `fs` are in Hz.
namespace FilterMath {

using Complex = std::complex<double>;

/// The level of a response that has no output.
inline constexpr double kSilenceDb = -100;

inline double dbToGain(double dB)
{
    return std::pow(10.0, dB / 20);
}

inline double toDb(Complex response)
{
    const double power = std::norm(response);
    return power > 0 ? 10 * std::log10(power) : kSilenceDb;
}

/// The analogue frequency that the bilinear transform puts at `f`.
inline double prewarp(double f, double fs)
{
    return std::tan(std::numbers::pi * f / fs);
}

inline double unwarp(double warped, double fs)
{
    return fs / std::numbers::pi * std::atan(warped);
}

/// A delay of one sample, z^-1, at `f`.
inline Complex unitDelay(double f, double fs)
{
    return std::polar(1.0, -2 * std::numbers::pi * f / fs);
}

} // namespace FilterMath
