/*
 * Turns the bands of an equaliser into one response curve. EqDisplayEngine splits the entries into
 * groups and adds the groups' curves in dB. Within a group, addGroup gives each band a curve of
 * its own and sums their amplitudes, but a group of one goes straight to addBand. That picks a
 * shape from ResponseShapes and lets Placement add it around the band's column.
 */
#include "widgets/models/EqDisplayEngine.h"

#include "widgets/models/GraphAxes.h"

using namespace ResponseShapes;

namespace {

constexpr int kUnitsPerDoubling = 3072;
constexpr int kSilence = -65536;
// One step is 5.12 units, or 0.01 dB, and the table ends at 8 times the amplitude.
constexpr int kPowerStepsPerDoubling = 600;
constexpr int kHighestPowerStep = 1800;
constexpr int kHundredthsPerHalfDb = kHundredthsPerDb / 2;

enum Direction { kTowardsLows = -1, kTowardsHighs = 1 };

/// Adds shapes to a curve around the column of one band.
class Placement {
public:
    // The curve needs at least two columns, or the divisor is 0. With 128 columns, index 101 falls
    // at 50.5 and is cut to column 50, and one column spans 2 indexes.
    Placement(std::span<int> curve, const TEqEntry& band)
        : m_curve(curve), m_centre(band.frequency * (columns() - 1) / EqAxes::kHighestIndex),
          m_indexesPerColumn(double(EqAxes::kHighestIndex) / (columns() - 1))
    {
    }

    /// A negative `factor` mirrors the shape.
    void addSymmetric(Shape shape, double factor) const
    {
        for (int column = 0; column < columns(); ++column) {
            const int distance = indexDistance(column);
            if (distance < std::ssize(shape))
                m_curve[column] += int(std::lround(shape[distance] * factor));
        }
    }

    /// The shape's first value holds on to the edge that lies in `direction`.
    void addOneSided(Shape shape, Direction direction, int sign) const
    {
        for (int column = 0; column < columns(); ++column) {
            // Outwards leads to positions below the corner, inwards to those above. Swapping the
            // direction mirrors the shape, so a low pass can use the high pass's values and a high
            // shelf the low shelf's.
            const bool isOutwards = (column - m_centre) * direction >= 0;
            const int distance = isOutwards ? -indexDistance(column) : indexDistance(column);
            const int position = std::max(kCornerPosition + distance, 0);
            if (position < std::ssize(shape))
                m_curve[column] += sign * shape[position];
        }
    }

private:
    int columns() const { return int(m_curve.size()); }
    int indexDistance(int column) const { return int(std::ceil(std::abs(column - m_centre) * m_indexesPerColumn)); }

    std::span<int> m_curve;
    int m_centre;
    double m_indexesPerColumn;
};

/// How many steps it takes to reach the gain's magnitude.
int stepsTo(int gain, int step)
{
    return (std::abs(gain) + step - 1) / step;
}

void addBand(std::span<int> curve, const TEqEntry& band)
{
    if (band.muted || !band.enabled)
        return;
    const Placement placement(curve, band);
    const int sign = (band.gain > 0) - (band.gain < 0);
    switch (band.type) {
    case TEqEntry::kNone:
        break;
    case TEqEntry::kPeak:
        // The shape is taken at the next whole dB and scaled down: 250 hundredths use the 3 dB
        // shape times 250/300. A gain of 0 is skipped, as it would divide by 0.
        if (const int db = stepsTo(band.gain, kHundredthsPerDb))
            placement.addSymmetric(peak(band.qCode, db), double(band.gain) / (db * kHundredthsPerDb));
        break;
    case TEqEntry::kScalablePeak:
        placement.addSymmetric(scalablePeak(band.qCode), double(band.gain) / kHundredthsPerDb);
        break;
    case TEqEntry::kNotch:
        placement.addSymmetric(notch(band.qCode), 1);
        break;
    case TEqEntry::kHighPass:
    case TEqEntry::kLowPass:
        placement.addOneSided(highPass(band.family, band.qCode),
                              band.type == TEqEntry::kHighPass ? kTowardsLows : kTowardsHighs, 1);
        break;
    case TEqEntry::kLowShelf:
    case TEqEntry::kHighShelf:
        // The gain is rounded up to half decibels without scaling, so 120 hundredths draw a 1.5 dB
        // shelf. A gain of 0 still fetches the smallest shape, but its sign of 0 adds nothing.
        placement.addOneSided(lowShelf(band.family, stepsTo(band.gain, kHundredthsPerHalfDb)),
                              band.type == TEqEntry::kLowShelf ? kTowardsLows : kTowardsHighs, sign);
        break;
    }
}

float amplitudeOf(int units)
{
    static const auto powers = [] {
        std::array<float, kHighestPowerStep + 1> table{};
        for (int step = 0; step <= kHighestPowerStep; ++step)
            table[step] = float(std::exp2(double(step) / kPowerStepsPerDoubling));
        return table;
    }();
    const int step = units * kPowerStepsPerDoubling / kUnitsPerDoubling;
    if (std::abs(step) > kHighestPowerStep)
        return float(std::exp2(double(units) / kUnitsPerDoubling));
    return step >= 0 ? powers[step] : 1 / powers[-step];
}

void addGroup(std::span<int> curve, std::span<const TEqEntry> members, bool byMagnitude)
{
    if (members.size() == 1)
        return addBand(curve, members.front());

    // Two banks in one group bring a unity term each, but the signal passes only once.
    std::vector<float> sums(curve.size(), std::ranges::any_of(members, &TEqEntry::unity) ? 1.0F : 0.0F);
    std::vector<int> response;
    for (const TEqEntry& band : members) {
        response.assign(curve.size(), 0);
        addBand(response, band);
        // With a unity term, two bands at 3072 units add 1 each for a sum of 3, which is about
        // 4869 units. A muted band has response 0, so amplitude 1, and adds nothing.
        for (size_t column = 0; column < curve.size(); ++column)
            sums[column] += amplitudeOf(response[column]) - 1;
    }
    for (size_t column = 0; column < curve.size(); ++column) {
        const float sum = byMagnitude ? std::abs(sums[column]) : sums[column];
        // log2 can't take 0 or less. Silence replaces what earlier groups added, and later groups
        // add onto it.
        curve[column] = sum > 0 ? curve[column] + int(std::lround(kUnitsPerDoubling * std::log2(sum))) : kSilence;
    }
}

} // namespace

std::vector<int> EqDisplayEngine(int columns, const T_EQ_DATASET& data)
{
    std::array<std::span<const TEqEntry>, T_EQ_DATASET::kCapacity> groups;
    for (auto rest = data.used(); !rest.empty();) {
        const uint8_t group = rest.front().group;
        // Entries of a group must stand next to each other, as a later run with the same number
        // replaces the earlier one.
        const auto end = std::ranges::find_if(rest, [=](const TEqEntry& entry) { return entry.group != group; });
        if (group < groups.size())
            groups[group] = {rest.begin(), end};
        rest = {end, rest.end()};
    }

    std::vector<int> curve(columns);
    for (const auto members : groups) {
        // Groups must be numbered from 0 without a gap, since the first empty one ends the sum.
        if (members.empty())
            break;
        addGroup(curve, members, data.magnitude);
    }
    return curve;
}
