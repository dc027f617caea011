// The side of CVEQGraph that reads and writes the memory.

#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "utilities/TDocuSaveLoad.h"
#include "widgets/graphs/veq/CVEQGraph.h"

using namespace VEQ;

namespace {

constexpr int kSampleRates[] = {44100, 48000, 88200, 96000};
constexpr int kFallbackRate = 48000;
constexpr int kLowestDoubleRate = 88200;
constexpr double kSingleRateHighHz = 20000;
constexpr double kDoubleRateHighHz = 40000;

int sampleRateOf(IMemAPI& memory)
{
    const int rate = memory.MAPI_sampleRate(nullptr);
    // A rate that is not in the list, such as 32000, counts as 48000.
    return std::ranges::count(kSampleRates, rate) > 0 ? rate : kFallbackRate;
}

} // namespace

std::vector<TBoundGraph::Cell> CVEQGraph::observedCells() const
{
    // Index 0 is effect parameter 11, and the order is that of kCells.
    std::vector<Cell> cells;
    for (int index = 0; index < kCellCount; ++index)
        cells.push_back(effectCell(index));
    return cells;
}

std::vector<TBoundGraph::Record> CVEQGraph::records() const
{
    std::vector<Record> result;
    for (const BandInfo& band : kBands) {
        for (const Cell& cell : {cellOf(band.frequencyTag), cellOf(band.gainTag)})
            result.push_back({cell, cell.parameter});
    }
    return result;
}

void CVEQGraph::InitialiseEffect(IMemAPI& memory)
{
    for (int index = 0; index < kCellCount; ++index) {
        const Conversion& conversion = kCells[index].conversion;
        // The converter joins the cell's raw limits to the limits of its unit, and shares its
        // index with kCells. Before this has run the converters are null: showValues() then takes
        // 0, and valueChanged() and doFlat() skip the cell.
        m_converters[index] = VEQParam::create(conversion.kind, minimumValue(memory, effectCell(index)),
                                               maximumValue(memory, effectCell(index)), conversion.min, conversion.max);
    }
}

void CVEQGraph::connectMemAPI()
{
    if (!isBound())
        return;
    const TMemoryLock lock(*memAPI());
    // The converters come before the base class connects, because showValues() needs them as soon
    // as values are to be shown.
    InitialiseEffect(*memAPI());
    stopObserving();
    TPictureGraph::connectMemAPI();
    // There may be no notifier. The unique connection keeps a repeated connect from calling the
    // slot twice for one change.
    if (const CSimpleNotifier* rate = memAPI()->MAPI_fsNotifier(nullptr))
        connect(rate, &CSimpleNotifier::valueChanged, this, &CVEQGraph::handle_sampleFreqChange, Qt::UniqueConnection);
}

void CVEQGraph::process(const uint8_t* data, int operation, uint32_t extra)
{
    // There is one set of defaults, so the reset to the alternative one is handled as the ordinary
    // reset.
    TPictureGraph::process(data, operation == kResetToAltDefault ? kResetToDefault : operation, extra);
}

void CVEQGraph::ChangeHighFreq()
{
    m_axes.highHz = m_model.sampleRate() >= kLowestDoubleRate ? kDoubleRateHighHz : kSingleRateHighHz;
}

void CVEQGraph::showValues()
{
    // The rate is settled before the values. A new one also moves the end of the frequency axis,
    // to 40 kHz from 88200 up and 20 kHz below, and clears the shown values, so that the loop
    // passes on every cell and invalidates the curve of each band.
    if (const int rate = sampleRateOf(*memAPI()); rate != m_model.sampleRate()) {
        m_model.setSampleRate(rate);
        ChangeHighFreq();
        m_shownValues = {};
    }
    for (int index = 0; index < kCellCount; ++index) {
        const float value =
            m_converters[index] ? m_converters[index]->toValue(readValue(*memAPI(), effectCell(index))) : 0;
        // Stores the new value and compares the old one in a single step. An empty entry differs
        // even from 0, so the first value always gets through.
        if (std::exchange(m_shownValues[index], value) == value)
            continue;
        m_model.setParameter(kCells[index].tag, value);
        // The input and output levels belong to no band and leave the curves as they are.
        if (isBand(kCells[index].band))
            m_curves.invalidate(kCells[index].band);
    }
    update();
}

void CVEQGraph::valueChanged()
{
    const auto [tag, value] = m_volatileData;
    const int index = cellIndexOf(tag);
    // The index is -1 for a tag without a cell, so it must be tested before it is used on the
    // array.
    if (isBound() && index >= 0 && m_converters[index])
        writeValue(*memAPI(), effectCell(index), m_converters[index]->toRaw(value));
}

void CVEQGraph::handle_sampleFreqChange(int)
{
    if (!isBound())
        return;
    const TMemoryLock lock(*memAPI());
    // Comes first, so that the model and the axis have the new rate before the writes below set
    // off any reports.
    showValues();

    // The frequencies' range moves with the rate. A step there and back makes their controls read it again.
    // It is no edit, and must not count as one when the rate came with a show that was just loaded.
    auto* document = dynamic_cast<NS_Utilities::TDocuSaveLoad*>(memAPI()->MAPI_qself());
    // Has to be read before the writes, which may mark the document. One that was already dirty
    // stays so.
    const bool wasClean = document && !document->DSL_documentDirty();
    for (const BandInfo& band : kBands) {
        const Cell cell = cellOf(band.frequencyTag);
        const int value = readValue(*memAPI(), cell);
        // A value of 57 goes to 56 and back to 57, so the setting ends where it began.
        writeValue(*memAPI(), cell, value - 1);
        writeValue(*memAPI(), cell, value);
    }
    if (wasClean)
        document->DSL_setDocumentDirty(false);
}

void CVEQGraph::doFlat()
{
    if (!isBound())
        return;
    for (const short band : {kLowBand, kHighBand}) {
        // A pass filter has no gain to centre, so it is made flat by switching it off.
        if (m_model.bandType(band) < kFirstOrderShelf)
            writeValue(*memAPI(), cellOf(bandInfo(band).onTag), 0);
    }
    for (const BandInfo& band : kBands) {
        // The middle of the linear scale from -18 to 18 dB is 0 dB.
        if (const auto& converter = m_converters[cellIndexOf(band.gainTag)])
            writeValue(*memAPI(), cellOf(band.gainTag), converter->middleRaw());
    }
}

void CVEQGraph::doDefault()
{
    if (!isBound())
        return;
    // The drive switch follows the 26 observed cells, at index 26, which is parameter 37. The loop
    // therefore includes its upper limit and writes 27 cells.
    const int driveSwitch = kCellCount;
    for (int index = 0; index <= driveSwitch; ++index)
        writeValue(*memAPI(), effectCell(index), defaultValue(*memAPI(), effectCell(index)));
}
