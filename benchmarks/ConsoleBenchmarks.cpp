// Each cell benchmark runs on a small element at the start of the memory and on large ones further on: the times
// should be alike. A read should cost at most three times lockedArrayRead.
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/ComPtr.h"

#include <QApplication>
#include <QDataStream>

#include <benchmark/benchmark.h>

#include <mutex>

namespace {

using Address = IMemAPI::TSingleBaseAddress;

constexpr const char* kFirst = "00kSetupSampleRate/kSampleRate";
constexpr const char* kEarly = "00kMixType/kMixTypeFix";
constexpr const char* kWide = "2FkInputToMix/kMix24Level";
constexpr const char* kLate = "0BkBackupLibrary/kLibEditFlag";
constexpr const char* kEveryKind =
    "FEkInputFader/kFader;18FEkMixFader/kFader;08FEkMatrixFader/kFader;04FEkStereoFader/kFader";

ComPtr<IMemAPI> newConsole()
{
    return ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
}

Address resolve(IMemAPI& memory, const char* name)
{
    AddressList list;
    memory.MAPI_resolveNamedAddress(&list, name);
    return list.at(0);
}

std::vector<Address> everyCell(IMemAPI& memory)
{
    std::vector<Address> cells;
    for (short element = 0; element < memory.MAPI_elementCount(nullptr); ++element) {
        for (short parameter = 0; parameter < memory.MAPI_parameterCount(element, nullptr); ++parameter) {
            for (short channel = 0; channel < memory.MAPI_channelCount(element, nullptr); ++channel)
                cells.push_back({element, channel, parameter});
        }
    }
    return cells;
}

QByteArray documentOf(IMemAPI& memory)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    memory.MAPI_saveViaStream(stream);
    return bytes;
}

void lockedArrayRead(benchmark::State& state)
{
    // The C library skips the atomic operations of a lock until the program has a second thread, as a console has.
    const ComPtr memory = newConsole();
    std::mutex mutex;
    const std::vector<int> values(1000);
    for (size_t index = 500; auto _ : state) {
        benchmark::DoNotOptimize(index);
        const std::lock_guard lock(mutex);
        benchmark::DoNotOptimize(values[index]);
    }
}
BENCHMARK(lockedArrayRead);

void readCell(benchmark::State& state, const char* name)
{
    const ComPtr memory = newConsole();
    const Address cell = resolve(*memory, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(readValue(*memory, cell));
}
BENCHMARK_CAPTURE(readCell, first, kFirst);
BENCHMARK_CAPTURE(readCell, wide, kWide);
BENCHMARK_CAPTURE(readCell, late, kLate);

/// Holds the lock, so that the worker's scan is no part of the time.
void writeCell(benchmark::State& state, const char* name)
{
    const ComPtr memory = newConsole();
    const Address cell = resolve(*memory, name);
    const TMemoryLock lock(*memory);
    for (int value = 0; auto _ : state)
        writeValue(*memory, cell, value ^= 1);
}
BENCHMARK_CAPTURE(writeCell, early, kEarly);
BENCHMARK_CAPTURE(writeCell, wide, kWide);
BENCHMARK_CAPTURE(writeCell, late, kLate);

void resolveName(benchmark::State& state, const QString& name)
{
    const ComPtr memory = newConsole();
    for (AddressList list; auto _ : state)
        memory->MAPI_resolveNamedAddress(&list, name);
}
BENCHMARK_CAPTURE(resolveName, first, kFirst);
BENCHMARK_CAPTURE(resolveName, wide, kWide);
BENCHMARK_CAPTURE(resolveName, late, kLate);
BENCHMARK_CAPTURE(resolveName, fourAlternatives, kEveryKind);

/// The largest window's worth of notifiers, with the delivery of their first values.
void bindWindow(benchmark::State& state)
{
    const ComPtr memory = newConsole();
    QObject window;
    for (int n = 0; n < state.range(); ++n)
        (new CSimpleNotifier(&window))->setNamedAddress(QString("FEkInputToMix/kMix%1Level").arg(n % 24 + 1));
    for (int channel = 0; auto _ : state) {
        memory->MAPI_bindChannel(&window, channel ^= 1);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(bindWindow)->Arg(3000)->Unit(benchmark::kMillisecond);

void writeEveryCell(benchmark::State& state)
{
    const ComPtr memory = newConsole();
    const std::vector cells = everyCell(*memory);
    for (int value = 0; auto _ : state) {
        value ^= 1;
        for (const Address& cell : cells)
            writeValue(*memory, cell, value);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(cells.size()));
}
BENCHMARK(writeEveryCell)->Unit(benchmark::kMillisecond);

void saveDocument(benchmark::State& state)
{
    const ComPtr memory = newConsole();
    for (auto _ : state)
        benchmark::DoNotOptimize(documentOf(*memory));
}
BENCHMARK(saveDocument)->Unit(benchmark::kMillisecond);

/// Two documents in turn, which differ in most cells.
void loadDocument(benchmark::State& state)
{
    const ComPtr memory = newConsole();
    std::array documents{documentOf(*memory), QByteArray()};
    for (const Address& cell : everyCell(*memory))
        writeValue(*memory, cell, maximumValue(*memory, cell));
    documents[1] = documentOf(*memory);
    for (int turn = 0; auto _ : state) {
        QDataStream stream(documents[turn ^= 1]);
        memory->MAPI_loadViaStream(stream);
    }
}
BENCHMARK(loadDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
