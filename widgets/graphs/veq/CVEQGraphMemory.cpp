// The side of CVEQGraph that reads and writes the memory.

#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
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
    return std::ranges::count(kSampleRates, rate) > 0 ? rate : kFallbackRate;
}

} // namespace

IMemAPI::TSingleBaseAddress CVEQGraph::cellAt(int index) const
{
    return {.element = element, .channel = channel, .parameter = int16_t(kFirstParameter + index)};
}

void CVEQGraph::InitialiseEffect(IMemAPI& memory)
{
    for (int index = 0; index < kCellCount; ++index) {
        const Conversion& conversion = kCells[index].conversion;
        m_converters[index] = VEQParam::create(conversion.kind, minimumValue(memory, cellAt(index)),
                                               maximumValue(memory, cellAt(index)), conversion.min, conversion.max);
    }
}

void CVEQGraph::connectMemAPI()
{
    if (!isBound())
        return;
    const TMemoryLock lock(*memAPI());
    InitialiseEffect(*memAPI());
    stopObserving();
    for (int index = 0; index < kCellCount; ++index)
        observe(cellAt(index));
    if (const CSimpleNotifier* rate = memAPI()->MAPI_fsNotifier(nullptr))
        connect(rate, &CSimpleNotifier::valueChanged, this, &CVEQGraph::handle_sampleFreqChange, Qt::UniqueConnection);
}

void CVEQGraph::process(const uint8_t* data, int operation, uint32_t)
{
    if (postedToGuiThread() || !isBound())
        return;
    if (operation == kValueChanged)
        readCells();
    else
        transferBands(data, operation);
    update();
}

void CVEQGraph::ChangeHighFreq()
{
    m_axes.highHz = m_model.sampleRate() >= kLowestDoubleRate ? kDoubleRateHighHz : kSingleRateHighHz;
}

void CVEQGraph::readCells()
{
    if (const int rate = sampleRateOf(*memAPI()); rate != m_model.sampleRate()) {
        m_model.setSampleRate(rate);
        ChangeHighFreq();
        m_shownValues = {};
    }
    for (int index = 0; index < kCellCount; ++index) {
        const float value = m_converters[index] ? m_converters[index]->toValue(readValue(*memAPI(), cellAt(index))) : 0;
        if (std::exchange(m_shownValues[index], value) == value)
            continue;
        m_model.setParameter(kCells[index].tag, value);
        if (isBand(kCells[index].band))
            m_curves.invalidate(kCells[index].band);
    }
}

void CVEQGraph::transferBands(const uint8_t* data, int operation)
{
    const TMemoryLock lock(*memAPI());
    for (const BandInfo& band : kBands) {
        for (const IMemAPI::TSingleBaseAddress& cell : {cellOf(band.frequencyTag), cellOf(band.gainTag)}) {
            const int value = valueForOperation(cell, data, operation);
            if (value != readValue(*memAPI(), cell))
                writeValue(*memAPI(), cell, value);
        }
    }
}

void CVEQGraph::writeSetting(int tag, double value)
{
    const int index = cellIndexOf(tag);
    if (isBound() && m_converters[index])
        writeValue(*memAPI(), cellAt(index), m_converters[index]->toRaw(float(value)));
}

void CVEQGraph::handle_sampleFreqChange(int)
{
    if (!isBound())
        return;
    process(nullptr, kValueChanged, 0);
    // The frequencies' range moves with the rate. A step there and back makes their controls read it again.
    for (const BandInfo& band : kBands) {
        const IMemAPI::TSingleBaseAddress cell = cellOf(band.frequencyTag);
        const int value = readValue(*memAPI(), cell);
        writeValue(*memAPI(), cell, value - 1);
        writeValue(*memAPI(), cell, value);
    }
}

void CVEQGraph::doFlat()
{
    if (!isBound())
        return;
    for (const short band : {kLowBand, kHighBand}) {
        if (m_model.bandType(band) < kFirstOrderShelf)
            writeValue(*memAPI(), cellOf(bandInfo(band).onTag), 0);
    }
    for (const BandInfo& band : kBands) {
        if (const auto& converter = m_converters[cellIndexOf(band.gainTag)])
            writeValue(*memAPI(), cellOf(band.gainTag), converter->middleRaw());
    }
}

void CVEQGraph::doDefault()
{
    if (!isBound())
        return;
    const int driveSwitch = kCellCount;
    for (int index = 0; index <= driveSwitch; ++index)
        writeValue(*memAPI(), cellAt(index), defaultValue(*memAPI(), cellAt(index)));
}
