#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

/// The analogue prototypes of the filters, as powers. `x` is the frequency over the corner, and `g` a boost.
namespace ClosedForms {

inline double decibels(double power)
{
    return 10 * std::log10(power);
}

inline double gainOf(double dB)
{
    return std::pow(10, std::abs(dB) / 20);
}

/// A cut is the reciprocal of the equal boost.
inline double mirrored(double boostPower, double dB)
{
    return dB < 0 ? 1 / boostPower : boostPower;
}

inline double warpedRatio(double f, double corner, double fs)
{
    return std::tan(std::numbers::pi * f / fs) / std::tan(std::numbers::pi * corner / fs);
}

inline double lowShelf(int order, double x, double g)
{
    return (std::pow(x, 2 * order) + 1) / (std::pow(x, 2 * order) + 1 / (g * g));
}

inline double highShelf(int order, double x, double g)
{
    return g * g * (std::pow(x, 2 * order) + 1) / (std::pow(x, 2 * order) + g * g);
}

inline double lowShelfAbove(double x, double g)
{
    return (x * x + g * g) / (x * x + 1);
}

inline double lowPass(int order, double x)
{
    return 1 / (1 + std::pow(x, 2 * order));
}

inline double highPass(int order, double x)
{
    return lowPass(order, 1 / x);
}

inline double peak(double x, double q, double g)
{
    return lowShelfAbove(q * (x - 1 / x), g);
}

inline double onePoleLowPass(double f, double corner, double fs)
{
    const double a = std::exp(-2 * std::numbers::pi * corner / fs);
    return (1 - a) * (1 - a) / (1 - 2 * a * std::cos(2 * std::numbers::pi * f / fs) + a * a);
}

inline double onePoleHighPass(double f, double corner, double fs)
{
    const double b = (1 + std::exp(-2 * std::numbers::pi * corner / fs)) / 2;
    const double cosine = std::cos(2 * std::numbers::pi * f / fs);
    return b * b * (2 - 2 * cosine) / (1 - 2 * b * cosine + b * b);
}

/// Expects a response in dB to match a power, each a function of the frequency, over the audio range.
inline void expectResponse(auto&& responseDb, auto&& power)
{
    for (double f = 20; f < 20000; f *= 1.37)
        ASSERT_NEAR(responseDb(f), decibels(power(f)), 1e-6) << "at " << f << " Hz";
}

} // namespace ClosedForms
