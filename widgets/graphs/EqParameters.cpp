/*
 * Reads an equaliser's parameters from the console's memory and turns them into one list of
 * entries for a response curve. Each bank passes through readBank, which converts the stored
 * codes, and disp_SetParam4Band, which appends its bands by way of entryOf. readBanks joins the
 * banks and sets their groups; the input EQ then gets its separate high-pass filter as a last
 * entry. The function band holds the layout of the parameters that the reading relies on.
 */
#include "widgets/graphs/EqParameters.h"

#include "memapi/MemoryAccess.h"

#include <algorithm>

namespace EqParameters {
namespace {

constexpr int kEqTypeParameter = 1;
constexpr int kParametersPerBank = 20;
constexpr int kParametersPerBand = 4;
/// Within a bank.
enum Offset { kLowestType, kHighestType, kLowestFilterOn, kHighestFilterOn, kFirstBand };

constexpr int kWidestQ = 40;
constexpr int kQCodesPerStep = 2;

struct Equaliser {
    IMemAPI& memory;
    int element;
    int channel;

    // Goes to memory on each call; nothing is kept between two reads.
    int value(int parameter) const
    {
        return readValue(memory, {int16_t(element), int16_t(channel), int16_t(parameter)});
    }
    /// The second EQ type has another shape of peak, and sends the signal through its banks one after the other.
    bool isSecondType() const { return value(kEqTypeParameter) != 0; }
};

T_EQ_4BAND_DATASET readBank(const Equaliser& eq, int bank)
{
    T_EQ_4BAND_DATASET result;
    result.peakingType = eq.isSecondType() ? TEqEntry::kScalablePeak : TEqEntry::kPeak;
    for (int index = 0; index < kBandsPerBank; ++index) {
        const Band cells = band(bank * kBandsPerBank + index);
        // Q is stored the other way round: 0 becomes 80 and 40 becomes 0, with values outside that
        // range clamped first. The inner bands have no cells for type and filter switch, so they
        // read as type 0 and off.
        result.bands[index] = {.gain = eq.value(cells.gain) * kHundredthsPerGainStep,
                               .frequency = eq.value(cells.frequency) * kIndexesPerFrequencyStep,
                               .qCode = (kWidestQ - std::clamp(eq.value(cells.q), 0, kWidestQ)) * kQCodesPerStep,
                               .muted = eq.value(cells.muted) != 0,
                               .type = cells.type ? eq.value(*cells.type) : 0,
                               .filterOn = cells.filterOn && eq.value(*cells.filterOn) != 0};
    }
    return result;
}

TEqEntry entryOf(const T_EQ_4BAND_DATASET& bank, int index)
{
    const auto& settings = bank.bands[index];
    TEqEntry entry{.type = bank.peakingType,
                   .gain = settings.gain,
                   .frequency = uint16_t(settings.frequency),
                   .qCode = uint8_t(settings.qCode),
                   .family = ResponseShapes::kStandard,
                   .enabled = true,
                   .muted = settings.muted};
    if (settings.type == kShelf) {
        // Index 0 is the lowest band; the other choice is for the highest, the only other one with
        // a type cell.
        entry.type = index == 0 ? TEqEntry::kLowShelf : TEqEntry::kHighShelf;
    } else if (settings.type == kFilter) {
        entry.type = index == 0 ? TEqEntry::kHighPass : TEqEntry::kLowPass;
        // A filter ignores the band's stored Q, and it alone depends on the filter switch; peaks
        // and shelves remain enabled.
        entry.qCode = ResponseShapes::kFlatFilterQCode;
        entry.enabled = settings.filterOn;
    }
    return entry;
}

T_EQ_DATASET readBanks(const Equaliser& eq)
{
    T_EQ_DATASET data{.magnitude = true};
    for (int bank = 0; bank < bankCount(eq.element); ++bank) {
        const int taken = disp_SetParam4Band(data, readBank(eq, bank), data.count);
        // Covers just the entries added for this bank, so the count may grow only afterwards. With
        // the second type each bank forms its own group; otherwise they share group 0.
        for (TEqEntry& entry : std::span(data.entries).subspan(data.count, taken))
            entry.group = eq.isSecondType() ? bank : 0;
        data.count += taken;
    }
    return data;
}

} // namespace

int bankCount(int element)
{
    return element == kInputEq || element == kMatrixEq ? 1 : 2;
}

int lastParameter(int element)
{
    // The last parameter is included: one bank ends 19 after the first parameter, two banks end 39
    // after it.
    return kFirstBankParameter + bankCount(element) * kParametersPerBank - 1;
}

Band band(int index)
{
    // The division comes first and drops the remainder. With four bands to a bank, index 5 is the
    // second band of the second bank, and its cells start 20 + 4 + 4 = 28 after the first
    // parameter.
    const int bankStart = kFirstBankParameter + index / kBandsPerBank * kParametersPerBank;
    const int inBank = index % kBandsPerBank;
    const int first = bankStart + kFirstBand + inBank * kParametersPerBand;
    Band result{first, first + 1, first + 2, first + 3, {}, {}};
    if (inBank == 0 || inBank == kBandsPerBank - 1) {
        result.type = bankStart + (inBank == 0 ? kLowestType : kHighestType);
        result.filterOn = bankStart + (inBank == 0 ? kLowestFilterOn : kHighestFilterOn);
    }
    return result;
}

// Returns how many entries it has filled from start on, which can be one more than the bands, so
// the caller has to leave room for that.
int disp_SetParam4Band(T_EQ_DATASET& data, const T_EQ_4BAND_DATASET& bank, int start)
{
    const auto entries = std::span(data.entries).subspan(start);
    for (int index = 0; index < kBandsPerBank; ++index)
        entries[index] = entryOf(bank, index);

    // One entry of each bank carries the unity mark. It goes to the lowest band if that is a shelf
    // or filter, even a filter that is switched off, or else to the highest.
    for (const int outer : {0, kBandsPerBank - 1}) {
        if (entries[outer].type != bank.peakingType) {
            entries[outer].unity = true;
            return kBandsPerBank;
        }
    }
    // When both outer bands are peaks, no band takes the mark, and an extra entry is added to
    // carry it.
    entries[kBandsPerBank] = {.unity = true, .enabled = true};
    return kBandsPerBank + 1;
}

T_EQ_DATASET disp_GetParamINEQ(IMemAPI& memory, int channel)
{
    const Equaliser eq{memory, kInputEq, channel};
    const Equaliser hpf{memory, kInputHpf, channel};
    T_EQ_DATASET data = readBanks(eq);
    // The input EQ has a single bank, in group 0. With the second type the filter goes into group
    // 1, apart from the bands; otherwise it joins them in group 0.
    data.entries[data.count++] = {.group = eq.isSecondType(),
                                  .type = TEqEntry::kHighPass,
                                  .frequency = uint16_t(hpf.value(kHpfFrequency) * kIndexesPerFrequencyStep),
                                  .qCode = ResponseShapes::kFlatFilterQCode,
                                  .family = ResponseShapes::kStandard,
                                  .enabled = hpf.value(kHpfOn) != 0};
    return data;
}

T_EQ_DATASET disp_GetParamOUTEQ(IMemAPI& memory, int element, int channel)
{
    return readBanks({memory, element, channel});
}

} // namespace EqParameters
