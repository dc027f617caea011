/*
 * Holds the curves between parameter values and physical quantities, and the formats that write
 * them. Level runs along straight segments that one interpolation follows both ways, ratios come
 * from a list, and frequency and time are exponential with 40 steps to a decade.
 */
#include "console/texts/Units.h"

#include "console/model/Numbers.h"

#include <cmath>
#include <limits>

namespace Console {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct LevelPoint {
    double level;
    double db;
};
// Both columns must rise, because alongLevelLaw does a binary search in either.
constexpr std::array<LevelPoint, 6> kLevelLaw{
    {{1, -90}, {123, -60}, {223, -40}, {423, -20}, {Level::kUnity, 0}, {Level::kMaximum, 10}}};

constexpr std::array<double, kRatioCount> kRatios{1,   1.15, 1.3, 1.5, 1.7, 2,  2.5, 3,
                                                  3.5, 4,    5,   6,   8,   10, 20,  kInfinity};

/// Follows the level law from one of its quantities to the other. Its outer segments go on without end.
double alongLevelLaw(double x, double LevelPoint::*from, double LevelPoint::*to)
{
    // The search leaves out both end points, so there is a point below the result and the result
    // itself can be read. Level 173 finds 223 and lies halfway from -60 to -40, at -50 dB.
    const auto upper = std::ranges::lower_bound(kLevelLaw.begin() + 1, kLevelLaw.end() - 1, x, {}, from);
    const LevelPoint& low = *(upper - 1);
    const LevelPoint& high = *upper;
    return low.*to + (x - low.*from) * (high.*to - low.*to) / (high.*from - low.*from);
}

/// For numbers from 1 to 999.
QString threeDigits(double number)
{
    // The limits sit where rounding would add a digit: 9.996 would become 10.00, so it is written
    // as 10.0.
    return fixedText(number, number < 9.995 ? 2 : number < 99.95 ? 1 : 0);
}

} // namespace

double levelInDb(int level)
{
    // The first segment would give 0 about -90.25 dB, so silence is handled apart.
    return level <= 0 ? -kInfinity : alongLevelLaw(level, &LevelPoint::level, &LevelPoint::db);
}

double levelFromDb(double db)
{
    return alongLevelLaw(db, &LevelPoint::db, &LevelPoint::level);
}

double compressionRatio(int value)
{
    return kRatios[std::clamp(value, 0, kRatioCount - 1)];
}

double frequencyInHz(int value)
{
    return std::pow(10.0, 1.2 + value / 40.0);
}

double timeInMs(int value)
{
    return std::pow(10.0, value / 40.0);
}

QString fixedText(double number, int decimals)
{
    return QString::number(number, 'f', decimals);
}

QString signedText(double number, int decimals)
{
    return number > 0 ? '+' + fixedText(number, decimals) : fixedText(number, decimals);
}

QString frequencyText(double hz)
{
    return hz < 999.5 ? threeDigits(hz) + "Hz" : threeDigits(hz / 1000) + "kHz";
}

QString millisecondsText(double ms)
{
    return fixedText(ms, ms < 9.95 ? 1 : 0) + "ms";
}

QString ratioText(double ratio)
{
    return (std::isinf(ratio) ? QStringLiteral("∞") : QString::number(ratio)) + ":1";
}

QString qText(double q)
{
    return fixedText(q, q < 9.995 ? 2 : 1);
}

} // namespace Console
