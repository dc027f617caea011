/*
 * Chooses the text for an effect parameter by the type loaded in its unit, since the same cell
 * means different things in different effects. isEffectText() tells whether a cell is handled
 * here, and effectText() looks up the setting's scale and formats the value. effectTextFollowing()
 * names a second text that must be refreshed after a change, and effectTitle() joins the title
 * words.
 */
#include "console/texts/EffectTexts.h"

#include "console/model/EffectTypes.h"
#include "console/texts/NumericTables.h"
#include "console/texts/Units.h"
#include "widgets/models/reverb/ReverbTables.h"

#include <QtEndian>

#include <cmath>

namespace Console {
namespace {

constexpr int kFirstEditorTable = -126;
constexpr int kLastEditorTable = -101;
constexpr int kGenericTable = 4096;

constexpr std::array kSteppedRatios{2, 4, 6, 10, 20};
// Thresholds are stored in tenths of a dB above -60 dB, so 400 is shown as -20 dB.
constexpr int kThresholdOfZeroDb = 600;
constexpr int kRoomSize = Effect::kFirstSetting + 5;

/// What the reverb graph, which uses Table::Decimal, has added to the stored value. The sum is what the text shows.
int graphOffset(EffectScale scale)
{
    constexpr int kFirstLowPassFrequency = 34;
    if (scale == EffectScale::LowPass)
        return kFirstLowPassFrequency;
    // A stored decay ratio of 0 therefore reads 0.1.
    return scale == EffectScale::DecayRatio || scale == EffectScale::LowFrequency ? 1 : 0;
}

// For scales with a graph offset, `value` must already include it. The array lookups are unchecked
// and rely on effectText() having clamped the value.
QString settingText(EffectScale scale, int value)
{
    switch (scale) {
    case EffectScale::Gain:
        return numericText(Table::CompanderGain, value);
    case EffectScale::Threshold:
        return numericText(Table::TenthsOfDb, value - kThresholdOfZeroDb);
    case EffectScale::Attack:
        return numericText(Table::AttackTime, value);
    case EffectScale::Release:
        return millisecondsText(timeInMs(value));
    case EffectScale::Ratio:
        return numericText(Table::Ratio, value);
    case EffectScale::SteppedRatio:
        return ratioText(kSteppedRatios[value]);
    case EffectScale::Q:
        // Q doubles every 12 steps: 0 gives 0.5, 12 gives 1 and 60 gives 16.
        return qText(0.5 * std::pow(32.0, value / 60.0));
    case EffectScale::Frequency:
        return numericText(Table::Frequency, value);
    case EffectScale::InitialDelay:
        return fixedText(value / 10.0, 1) + "ms";
    case EffectScale::DecayRatio:
        return fixedText(value / 10.0, 1);
    case EffectScale::LowFrequency:
    case EffectScale::HighPass:
    case EffectScale::LowPass:
        return frequencyText(Reverb::kFrequencies[value]);
    default:
        return QString::number(value);
    }
}

} // namespace

bool isEffectText(int tableId, Cell cell)
{
    const bool effectTable = tableId == Table::Decimal || tableId == kGenericTable ||
                             (tableId >= kFirstEditorTable && tableId <= kLastEditorTable);
    return effectTable && cell.element == Elements::kEffect && catalogue().contains(cell);
}

QString effectText(const CellValues& values, int tableId, Cell cell, int value)
{
    if (cell.parameter == Effect::kMix)
        return QString::number(value) + '%';
    const int code = effectCode(values[cell.withParameter(Effect::kType)]);
    const EffectScale scale = effectType(code).setting(cell.parameter - Effect::kFirstSetting).scale;
    if (scale == EffectScale::Plain)
        return QString::number(value);
    // A reverb's time also depends on its kind and room size, so it needs other cells and cannot
    // go through settingText().
    if (scale == EffectScale::ReverbTime)
        return fixedText(Reverb::decayTime(code - kHallReverb, values[cell.withParameter(kRoomSize)], value), 2) + 's';

    const int offset = graphOffset(scale);
    // Only Table::Decimal values arrive with the offset added. For LowPass, 40 from that table and
    // 6 from another both give a stored 6, and both show frequency number 40.
    const int given = tableId == Table::Decimal ? offset : 0;
    const int stored = std::clamp(value, given, values.typeOf(cell).maximum + given) - given;
    return settingText(scale, stored + offset);
}

std::optional<Cell> effectTextFollowing(const CellValues& values, Cell changed)
{
    if (changed.element != Elements::kEffect || changed.parameter != kRoomSize)
        return std::nullopt;
    const int code = effectCode(values[changed.withParameter(Effect::kType)]);
    // Setting 0 is a time only in the reverbs; in other effects the room size parameter has
    // another meaning.
    if (effectType(code).setting(0).scale != EffectScale::ReverbTime)
        return std::nullopt;
    return changed.withParameter(Effect::kFirstSetting);
}

QString effectTitle(const CellValues& values, int unit)
{
    std::array<char, Effect::kTitleWords * kCharactersPerWord> title;
    // Big-endian order puts each word's top byte first, undoing nameWord() on any host.
    for (int word = 0; word < Effect::kTitleWords; ++word)
        qToBigEndian(values[{Elements::kEffect, Effect::kTitle + word, unit}], &title[word * kCharactersPerWord]);
    // Sixteen characters fill the array without a terminator, so the length search is bounded.
    return QString::fromLatin1(title.data(), qsizetype(qstrnlen(title.data(), title.size()))).trimmed();
}

} // namespace Console
