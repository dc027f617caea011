#include "benchmarks/Figure.h"
#include "console/model/Catalogue.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/ComPtr.h"

#include <mutex>

namespace {

constexpr double kNanosecondsPerMs = 1e6;

/// Reads every cell of the console in turn, so a read whose time depends on the cell would show.
void readCell(benchmark::State& state)
{
    // First, because the C library skips the atomic operations of a lock until the program has a second thread.
    const auto memory = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
    std::vector<IMemAPI::TSingleBaseAddress> cells;
    for (const Console::Element& element : Console::catalogue().elements()) {
        for (int position = 0; position < element.cellCount(); ++position) {
            const Console::Cell cell = element.cellAt(position);
            cells.push_back({short(cell.element), short(cell.channel), short(cell.parameter)});
        }
    }
    const std::vector<int> array(cells.size());
    std::mutex mutex;

    const auto readCells = [&] {
        for (const auto& cell : cells)
            benchmark::DoNotOptimize(readValue(*memory, cell));
    };
    const auto readArray = [&] {
        for (const int& value : array) {
            const std::lock_guard lock(mutex);
            benchmark::DoNotOptimize(int(value));
        }
    };
    const double scale = kNanosecondsPerMs / double(cells.size());
    Figure figure(state, "ns", 3);
    for (auto _ : state)
        figure.add(millisecondsOf(readCells) * scale, millisecondsOf(readArray) * scale);
}
BENCHMARK(readCell)->Name("read a cell")->Iterations(200);

} // namespace
