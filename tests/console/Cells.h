#pragma once

#include "console/model/Catalogue.h"
#include "tests/support/ConsoleTest.h"

// Going over all the scene and setup data of a console.

inline IMemAPI::TSingleBaseAddress addressOf(Console::Cell cell)
{
    return {int16_t(cell.element), int16_t(cell.channel), int16_t(cell.parameter)};
}

inline std::vector<Console::Cell> storedCells()
{
    std::vector<Console::Cell> cells;
    for (const Console::Element& element : Console::catalogue().elements()) {
        for (int position = 0; element.isStored() && position < element.cellCount(); ++position)
            cells.push_back(element.cellAt(position));
    }
    return cells;
}

inline std::vector<int> storedValues(IMemAPI& memory)
{
    std::vector<int> values;
    for (const Console::Cell cell : storedCells())
        values.push_back(readValue(memory, addressOf(cell)));
    return values;
}

/// Writes a value that is not the default to every cell. The rules between parameters take a few of them back.
inline void changeEveryCell(IMemAPI& memory)
{
    for (uint32_t noise = 1; const Console::Cell cell : storedCells()) {
        const auto address = addressOf(cell);
        const int64_t minimum = minimumValue(memory, address);
        const int64_t count = maximumValue(memory, address) - minimum + 1;
        noise = noise * 1664525 + 1013904223;
        const int64_t step = 1 + noise % (count - 1);
        writeValue(memory, address, int(minimum + (defaultValue(memory, address) - minimum + step) % count));
    }
}
