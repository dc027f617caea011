/*
 * Turns parameter values into display text, and numbers in the displayed unit back into parameter
 * values. A row pairs a text function with its inverse and a range, and an id without a row uses
 * the decimal one. The inverses work in doubles and may return an infinity, because numericValue
 * does the clamping and rounding for all of them.
 */
#include "console/texts/NumericTables.h"

#include "console/model/ParameterType.h"
#include "console/texts/Units.h"

#include <cmath>

namespace Console {
namespace {

using namespace Types;

struct NumericTable {
    int id;
    QString (*text)(int value);
    /// The inverse, not rounded. It gives the parameter's own value, also where `text` is given a shifted one.
    double (*value)(double number);
    // Limits the result of numericValue only; the text function gets its value unchecked.
    ParameterType range = kWord;
};

double same(double number)
{
    return number;
}

double inTenths(double number)
{
    return number * 10;
}

QString tenthsOfDbText(double tenths)
{
    return signedText(tenths / 10, 1) + "dB";
}

QString wholeDbText(int db)
{
    return QString::number(db) + "dB";
}

/// Dials count this table's values from the left stop.
QString panText(int fromLeft)
{
    // The centre lies at position -kPan.minimum. Lower positions read L and higher ones R, with
    // their distance from it.
    const int pan = std::clamp(fromLeft, 0, kPan.maximum - kPan.minimum) + kPan.minimum;
    return pan == 0 ? QStringLiteral("C") : (pan < 0 ? 'L' : 'R') + QString::number(std::abs(pan));
}

QString levelText(int level)
{
    return level <= 0 ? QStringLiteral("-∞dB") : signedText(levelInDb(level), 2) + "dB";
}

QString timeText(int value)
{
    const double ms = timeInMs(value);
    // From 999.5 on, whole milliseconds would round to 1000, so seconds take over: value 120 is
    // 1000 ms and reads "1.00s".
    return ms < 999.5 ? millisecondsText(ms) : fixedText(ms / 1000, 2) + 's';
}

/// Goes to minus infinity, not to "no number", at and below 0.
double decades(double number)
{
    // An infinity can still be clamped to the end of a range, which a NaN cannot.
    return std::log10(std::max(number, 0.0));
}

double timeValue(double ms)
{
    // The inverse of timeInMs: 100 ms is two decades and gives 80.
    return 40 * decades(ms);
}

/// In hertz. Whether a small number stands for kilohertz depends on the range of the parameter, which a table lacks.
double frequencyValue(double hz)
{
    // The inverse of frequencyInHz: 1000 Hz gives 40 * (3 - 1.2) = 72.
    return 40 * (decades(hz) - 1.2);
}

/// Compares slopes, so that a large number finds the infinite ratio.
double ratioValue(double ratio)
{
    // A ratio of 100 has the slope 0.01, which is nearer to 0 than to the 0.05 of 20:1, so it
    // finds the last value. Ratios below 1 count as 1.
    const auto distance = [slope = 1 / std::max(ratio, 1.0)](int v) {
        return std::abs(1 / compressionRatio(v) - slope);
    };
    int nearest = 0;
    // The ratios rise with the value, so the distance shrinks up to the nearest one and grows
    // after it. The walk can stop at the first step that brings no gain.
    while (nearest + 1 < kRatioCount && distance(nearest + 1) < distance(nearest))
        ++nearest;
    return nearest;
}

constexpr NumericTable kDecimal{Table::Decimal, [](int v) { return QString::number(v); }, same};

// A shift in the text must be undone by the inverse if both use the same value. In CompanderGain
// 150 reads -3.0dB, and -3 gives -30 + 180 = 150.
constexpr NumericTable kTables[] = {
    {Table::Pan, panText, same, kPan},
    {Table::Level, levelText, levelFromDb, kLevel},
    {Table::HoldTime, timeText, timeValue, {0, 132}},
    {Table::ReleaseTime, timeText, timeValue, {0, 160}},
    {Table::AttackTime, [](int v) { return QString::number(v) + "ms"; }, same},
    {Table::DelayTime, [](int v) { return fixedText(v / 100.0, 2) + "ms"; }, [](double ms) { return ms * 100; }},
    {Table::Ratio, [](int v) { return ratioText(compressionRatio(v)); }, ratioValue},
    {Table::Knee, [](int v) { return v == 0 ? QStringLiteral("HARD") : QString::number(v); }, same},
    {Table::CompanderWidth, [](int v) { return fixedText(v + 1.0, 0) + "dB"; }, [](double db) { return db - 1; }},
    {Table::EqGain, [](int v) { return tenthsOfDbText(v); }, inTenths},
    {Table::TenthsOfDb, [](int v) { return tenthsOfDbText(v); }, inTenths},
    {Table::CompGain, [](int v) { return tenthsOfDbText(v); }, inTenths},
    {Table::CompanderGain, [](int v) { return tenthsOfDbText(v - 180.0); }, [](double db) { return db * 10 + 180; }},
    {Table::SideGain, [](int v) { return tenthsOfDbText(v - 120.0); }, inTenths},
    {Table::GeqGain, [](int v) { return signedText(v / 10.0, 1); }, inTenths},
    {Table::HeadAmpGain, wholeDbText, same},
    {Table::WholeDb, wholeDbText, same},
    {Table::VuAdjust, [](int v) { return tenthsOfDbText((v - 20.0) * 5); }, [](double db) { return db * 2 + 20; }},
    {Table::Q, [](int v) { return qText(std::pow(10.0, 1 - v / 20.0)); },
     [](double q) { return 20 * (1 - decades(q)); }, kQ},
    {Table::Frequency, [](int v) { return frequencyText(frequencyInHz(v)); }, frequencyValue, kFrequency},
};

const NumericTable& tableWithId(int id)
{
    const auto found = std::ranges::find(kTables, id, &NumericTable::id);
    return found == std::end(kTables) ? kDecimal : *found;
}

} // namespace

QString numericText(int tableId, int value)
{
    return tableWithId(tableId).text(value);
}

int numericValue(int tableId, double number)
{
    const NumericTable& table = tableWithId(tableId);
    // A NaN would pass through the clamp and has no defined conversion to int, so it counts as 0.
    const double value = table.value(std::isnan(number) ? 0 : number);
    // The clamp must come before the conversion, as an infinity does not fit an int.
    return int(std::round(std::clamp<double>(value, table.range.minimum, table.range.maximum)));
}

} // namespace Console
