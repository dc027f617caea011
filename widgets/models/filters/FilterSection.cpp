/*
 * Turns filter settings into stages, each a quotient of two polynomials in z^-1, and evaluates
 * their product at one frequency. Shelves and Butterworth filters are laid out on the warped axis
 * of prewarp, while the one-pole filters work from a feedback coefficient. Every design goes
 * through setOrder, which replaces all stages, so only the last design counts. For the warped
 * designs f must stay below fs / 2, where the tangent has its pole.
 */
#include "widgets/models/filters/FilterSection.h"

#include "widgets/models/filters/FilterMath.h"

#include <algorithm>

using namespace FilterMath;

namespace {

constexpr double kButterworthDamping = std::numbers::sqrt2;

// Drops the sign, because setShelf makes the cut out of the boost: 20 dB and -20 dB both give 10.
double boostOf(double dB)
{
    return dbToGain(std::abs(dB));
}

double onePoleCoefficient(double f, double fs)
{
    return 1 - std::exp(-2 * std::numbers::pi * f / fs);
}

} // namespace

/// The bilinear transform of gain (s + corner).
FilterSection::Polynomial FilterSection::firstOrder(double corner, double gain)
{
    // s stands for (1 - z^-1) / (1 + z^-1). The divisor is left out, as it cancels between the
    // zeros and poles of a stage.
    return {gain * (corner + 1), gain * (corner - 1), 0};
}

/// The bilinear transform of gain (s^2 + damping corner s + corner^2).
FilterSection::Polynomial FilterSection::secondOrder(double corner, double damping, double gain)
{
    const double square = corner * corner;
    return {gain * (1 + damping * corner + square), gain * 2 * (square - 1), gain * (1 - damping * corner + square)};
}

void FilterSection::setOrder(int order)
{
    // Two orders share a stage, so order 5 takes 3. Order 0 has none, and its empty product in
    // responseDb is 0 dB.
    m_order = std::max(order, 0);
    m_stages.assign((m_order + 1) / 2, Stage());
}

void FilterSection::setShelf(const Polynomial& boostZeros, const Polynomial& boostPoles, double dB)
{
    setOrder(2);
    // Swapping zeros and poles gives the reciprocal, which is the mirror image in dB.
    m_stages.front() = dB >= 0 ? Stage{boostZeros, boostPoles} : Stage{boostPoles, boostZeros};
}

void FilterSection::designLowShelf1(double f, double dB, double fs)
{
    const double corner = prewarp(f, fs);
    // The gain at 0 Hz is the ratio of the two corners, so 20 dB puts the pole at a tenth of the
    // zero.
    setShelf(firstOrder(corner), firstOrder(corner / boostOf(dB)), dB);
}

void FilterSection::designLowShelf1Above(double f, double dB, double fs)
{
    const double corner = prewarp(f, fs);
    setShelf(firstOrder(corner * boostOf(dB)), firstOrder(corner), dB);
}

void FilterSection::designHighShelf1(double f, double dB, double fs)
{
    const double corner = prewarp(f, fs);
    const double boost = boostOf(dB);
    setShelf(firstOrder(corner, boost), firstOrder(corner * boost), dB);
}

void FilterSection::designLowShelf2(double f, double dB, double fs)
{
    const double corner = prewarp(f, fs);
    // Here the gain at 0 Hz is the square of that ratio, hence the root.
    setShelf(secondOrder(corner, kButterworthDamping),
             secondOrder(corner / std::sqrt(boostOf(dB)), kButterworthDamping), dB);
}

void FilterSection::designHighShelf2(double f, double dB, double fs)
{
    const double corner = prewarp(f, fs);
    const double boost = boostOf(dB);
    setShelf(secondOrder(corner, kButterworthDamping, boost),
             secondOrder(corner * std::sqrt(boost), kButterworthDamping), dB);
}

void FilterSection::setButterworth(int order, double corner, const Polynomial& pairOfZeros,
                                   const Polynomial& singleZero)
{
    setOrder(order);
    for (int pair = 0; pair < m_order / 2; ++pair) {
        // Order 4 gets dampings of about 0.77 and 1.85; order 3 gets 1, and a single pole besides.
        const double damping = 2 * std::sin((2 * pair + 1) * std::numbers::pi / (2 * m_order));
        m_stages[pair] = {pairOfZeros, secondOrder(corner, damping)};
    }
    if (m_order % 2 == 1)
        m_stages.back() = {singleZero, firstOrder(corner)};
}

void FilterSection::designHighPass(int order, double f, double fs)
{
    setButterworth(order, prewarp(f, fs), {1, -2, 1}, {1, -1, 0});
}

void FilterSection::designLowPass(int order, double f, double fs)
{
    const double corner = prewarp(f, fs);
    const double square = corner * corner;
    // These factors bring the gain at 0 Hz to exactly 1.
    setButterworth(order, corner, {square, 2 * square, square}, {corner, corner, 0});
}

void FilterSection::setOnePole(const Polynomial& numerator, double feedback)
{
    setOrder(1);
    m_stages.front() = {numerator, {1, -feedback, 0}};
}

void FilterSection::designOnePoleLowPass(double f, double fs)
{
    designOnePoleLowPass(onePoleCoefficient(f, fs));
}

void FilterSection::designOnePoleLowPass(double coefficient)
{
    setOnePole({coefficient, 0, 0}, 1 - coefficient);
}

void FilterSection::designOnePoleHighPass(double f, double fs)
{
    designOnePoleHighPass(onePoleCoefficient(f, fs));
}

void FilterSection::designOnePoleHighPass(double coefficient)
{
    const double feedback = 1 - coefficient / 2;
    setOnePole({feedback, -feedback, 0}, feedback);
}

double FilterSection::responseDb(double f, double fs) const
{
    // Horner's scheme. An undesigned stage is 0 over 1, which makes the whole product 0.
    const auto valueOf = [z = unitDelay(f, fs)](const Polynomial& p) { return p.z0 + z * (p.z1 + z * p.z2); };
    Complex response = 1;
    for (const Stage& stage : m_stages)
        response *= valueOf(stage.numerator) / valueOf(stage.denominator);
    return toDb(response);
}
