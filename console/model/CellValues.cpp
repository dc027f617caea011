/*
 * Keeps a current value for the cells of the catalogue and works out which range and default a
 * cell has at the moment. A type comes from the catalogue unless it hangs on another stored value,
 * such as a limit, an effect type or the sampling rate. typeOf reads that other value, while
 * dependentsOf goes the opposite way, from the value to the cells it governs. The two must agree,
 * so a dependency added to one belongs in the other as well.
 */
#include "console/model/CellValues.h"

#include "console/model/EffectTypes.h"

namespace Console {
namespace {

// The stored limit, 0 to 3, is the index, so the order of these rows must follow its values. Only
// the range moves; the default stays 0.
constexpr std::array<ParameterType, 4> kGeqGainsByLimit{{
    {-150, 150, 0, Table::GeqGain},
    {-120, 120, 0, Table::GeqGain},
    {-60, 60, 0, Table::GeqGain},
    {-240, 0, 0, Table::GeqGain},
}};
constexpr ParameterType kCompanderGain{0, 180, 180, Table::CompanderGain};
constexpr ParameterType kCompanderWidth{0, 89, 2, Table::CompanderWidth};

constexpr int kFirstDoubleRate = 2;
constexpr int kHighestFrequencyAtDoubleRate = 136;

void appendRun(std::vector<Cell>& cells, Cell first, int count)
{
    for (int step = 0; step < count; ++step)
        cells.push_back(first.withParameter(first.parameter + step));
}

} // namespace

CellValues::CellValues() : m_values(m_catalogue.cellCount())
{
    // typeOf reads other cells while this loop still fills them. One that has not been reached
    // reads 0, from the construction of the vector.
    for (const Element& element : m_catalogue.elements()) {
        for (int position = 0; position < element.cellCount(); ++position) {
            const Cell cell = element.cellAt(position);
            (*this)[cell] = typeOf(cell).defaultFor(cell.channel);
        }
    }
}

ParameterType CellValues::typeOf(Cell cell) const
{
    const CellValues& values = *this;
    if (cell.element == Elements::kGeq && Geq::isGain(cell.parameter))
        return kGeqGainsByLimit[values[cell.withParameter(Geq::kLimit)]];
    if (cell.element == Elements::kEffect && cell.parameter >= Effect::kFirstSetting)
        return effectSettingType(cell);
    // A compander keeps the gain's range but starts it at 180, and its knee becomes a width from 0
    // to 89.
    if (cell.parameter >= Compressor::kGain && Elements::kCompressor.contains(cell.element) &&
        values[cell.withParameter(Compressor::kType)] >= Compressor::kFirstCompanderType)
        return cell.parameter == Compressor::kGain ? kCompanderGain : kCompanderWidth;
    return m_catalogue.parameterOf(cell).type;
}

ParameterType CellValues::effectSettingType(Cell cell) const
{
    const CellValues& values = *this;
    const int code = effectCode(values[cell.withParameter(Effect::kType)]);
    const EffectSetting setting = effectType(code).setting(cell.parameter - Effect::kFirstSetting);
    // From rate value 2 on, a frequency setting that ended at 124 reaches 136. Its default does
    // not move.
    const bool extended = setting.scale == EffectScale::Frequency && values[kSampleRateCell] >= kFirstDoubleRate;
    return {0, extended ? kHighestFrequencyAtDoubleRate : setting.maximum, setting.defaultValue};
}

std::vector<Cell> CellValues::dependentsOf(Cell cell)
{
    std::vector<Cell> cells;
    if (cell.element == Elements::kGeq && cell.parameter == Geq::kLimit) {
        appendRun(cells, cell.withParameter(Geq::kFirstGain), Geq::kBands);
    } else if (cell.element == Elements::kEffect && cell.parameter == Effect::kType) {
        appendRun(cells, cell.withParameter(Effect::kFirstSetting), Effect::kSettings);
    } else if (cell.parameter == Compressor::kType && Elements::kCompressor.contains(cell.element)) {
        cells = {cell.withParameter(Compressor::kGain), cell.withParameter(Compressor::kKnee)};
    } else if (cell == kSampleRateCell) {
        // Only frequency settings move with the rate, but finding them takes the type of the unit,
        // which a static method cannot read. So all settings of all units are listed.
        for (int unit = 0; unit < kEffectUnits; ++unit)
            appendRun(cells, {Elements::kEffect, Effect::kFirstSetting, unit}, Effect::kSettings);
    }
    return cells;
}

} // namespace Console
