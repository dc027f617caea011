/*
 * Computes the shapes of equaliser bands over positions that are logarithmic in frequency. Each
 * public function limits its arguments, uses them as the key into a cache of its own, and hands
 * sampled a formula for the value at w, the multiple of the band's frequency. The first call with
 * a key fills the entry and later ones reuse it. Nothing locks the caches, so calls must stay on
 * one thread.
 */
#include "widgets/models/ResponseShapes.h"

#include "widgets/models/GraphAxes.h"

#include <array>
#include <map>
#include <vector>

namespace ResponseShapes {
namespace {

constexpr int kUnityQCode = 40;
constexpr double kQCodesPerDecade = 40;
constexpr int kHighestQCode = 88;
constexpr int kHighestNotchQCode = 112;
constexpr double kFlatFilterQ = 0.7;
constexpr double kHighestFilterQ = 16;
constexpr int kHighestPeakDb = 24;
constexpr int kHighestShelfHalfDbs = 36;
constexpr std::array kGeqQs{10.0, 9.0, 8.0, 7.0, 6.3, 5.6, 5.0, 4.5};

/// How a shape's positions map to frequencies, as multiples of the band's own.
struct Sampling {
    int ownPosition;
    int lastPosition;
    double positionsPerDecade;
};

constexpr Sampling kSymmetric{0, kFarthestDistance, EqAxes::kIndexesPerDecade};
constexpr Sampling kOneSided{kCornerPosition, kCornerPosition + EqAxes::kHighestIndex, EqAxes::kIndexesPerDecade};
// A decade has 90 positions, so bands 9 positions apart differ by a factor of 10^0.1, about 1.26.
constexpr Sampling kGeq{0, GeqAxes::kPointCount - 1, 10 * GeqAxes::kPointsPerBand};

using Cache = std::map<std::pair<int, int>, std::vector<int16_t>>;

template <typename DbAtFrequency>
Shape sampled(Cache& cache, Cache::key_type key, const Sampling& sampling, DbAtFrequency dbAt)
{
    const auto [entry, isNew] = cache.try_emplace(key);
    std::vector<int16_t>& values = entry->second;
    if (!isNew)
        return values;
    for (int position = 0; position <= sampling.lastPosition; ++position) {
        const double w = std::pow(10.0, (position - sampling.ownPosition) / sampling.positionsPerDecade);
        // The floor is -64 dB. It also catches the minus infinity that the notch gives at its own
        // frequency, which must not reach the cast.
        values.push_back(int16_t(std::max<double>(std::round(kUnitsPerDb * dbAt(w)), INT16_MIN)));
    }
    // Users of a shape take positions past its end as 0, so trailing zeros needn't be kept.
    while (!values.empty() && values.back() == 0)
        values.pop_back();
    return values;
}

double square(double x)
{
    return x * x;
}

double dbOfPower(double power)
{
    return 10 * std::log10(power);
}

double amplitudeOfDb(double db)
{
    return std::pow(10.0, db / 20);
}

// Code 40 gives a Q of 1, code 80 gives 10 and code 0 gives 0.1.
double qOfCode(int qCode)
{
    return std::pow(10.0, (qCode - kUnityQCode) / kQCodesPerDecade);
}

/// The square of the distance from the band's frequency, in bandwidths.
double detuning(double q, double w)
{
    return square(q * (w - 1 / w));
}

// At the band's own frequency detuning is 0 and the result is the full db. Far away the detuning
// outweighs the other terms and the result nears 0 dB.
auto bell(double q, int db)
{
    return [q, db](double w) { return dbOfPower((detuning(q, w) + square(amplitudeOfDb(db))) / (detuning(q, w) + 1)); };
}

double filterQ(int qCode)
{
    if (qCode == kFlatFilterQCode)
        return kFlatFilterQ;
    // The formula would give about 15.85 for this code.
    return qCode == kHighestQCode ? kHighestFilterQ : qOfCode(qCode);
}

} // namespace

Shape peak(int qCode, int db)
{
    static Cache cache;
    qCode = std::clamp(qCode, 0, kHighestQCode);
    db = std::clamp(db, 1, kHighestPeakDb);
    return sampled(cache, {qCode, db}, kSymmetric, bell(qOfCode(qCode), db));
}

Shape scalablePeak(int qCode)
{
    static Cache cache;
    qCode = std::clamp(qCode, 0, kHighestQCode);
    // This is 1 at the band's own frequency, for the caller to multiply by its gain in dB. Where
    // detuning is 1.5 it has fallen to one half.
    return sampled(cache, {qCode, 0}, kSymmetric,
                   [=](double w) { return 1 / std::sqrt(1 + 2 * detuning(qOfCode(qCode), w)); });
}

Shape notch(int qCode)
{
    static Cache cache;
    qCode = std::clamp(qCode, 0, kHighestNotchQCode);
    return sampled(cache, {qCode, 0}, kSymmetric, [=](double w) {
        const double distance = detuning(qOfCode(qCode), w);
        // Reaches about -3 dB where detuning is 1/3.
        return dbOfPower(distance / (distance + 1.0 / 3));
    });
}

Shape highPass(Family family, int qCode)
{
    static Cache cache;
    qCode = std::clamp(qCode, 0, kHighestQCode);
    return sampled(cache, {family, qCode}, kOneSided, [=](double w) {
        // At the corner this gives about -3 dB whatever the code. The standard formula gives Q
        // squared there: a Q of 0.7 makes 0.49, about -3.1 dB.
        if (family != kStandard)
            return dbOfPower(square(w) / (1 + square(w)));
        return dbOfPower(square(square(w)) / (square(1 - square(w)) + square(w / filterQ(qCode))));
    });
}

Shape lowShelf(Family family, int halfDbs)
{
    static Cache cache;
    halfDbs = std::clamp(halfDbs, 1, kHighestShelfHalfDbs);
    const double gain = amplitudeOfDb(halfDbs / 2.0);
    return sampled(cache, {family, halfDbs}, kOneSided, [=](double w) {
        // At w = 1 a 6 dB shelf stands at about 4.0 dB here, and at about 3.5 dB in the standard
        // family.
        if (family != kStandard)
            return dbOfPower((square(w) + square(gain)) / (square(w) + 1));
        return dbOfPower(square(1 + (gain - 1) / (1 + square(w))));
    });
}

Shape geqBell(int qClass, int db)
{
    static Cache cache;
    qClass = std::clamp(qClass, 0, int(kGeqQs.size()) - 1);
    // Gains under 1 dB arrive as 0 and get the 1 dB bell.
    db = std::clamp(db, 1, kHighestPeakDb);
    return sampled(cache, {qClass, db}, kGeq, bell(kGeqQs[qClass], db));
}

} // namespace ResponseShapes
