/*
 * Resolves parameter names to cells of the console's memory and reads, writes and binds them,
 * settling after a write or a bind.
 */
#include "tests/support/ConsoleTest.h"

#include <thread>

IMemAPI::TSingleBaseAddress cellOf(IMemAPI& memory, const char* name, int channel)
{
    // No length is passed; the empty entry ends the table.
    AddressTableEntry table[] = {{name}, {}};
    EXPECT_EQ(memory.MAPI_resolveAddressTable(table), S_OK) << name;
    return {table[0].element, IMemAPI::TMemChannel(channel), table[0].parameter};
}

void ConsoleTest::bind(QObject& root, int channel)
{
    memory().MAPI_bindChannel(&root, channel);
    settle();
}

int ConsoleTest::get(const char* name, int channel)
{
    return readValue(memory(), cellOf(memory(), name, channel));
}

void ConsoleTest::set(const char* name, int channel, int value)
{
    const auto cell = cellOf(memory(), name, channel);
    // Joined before settling, so the write has already been made.
    std::thread([&] { EXPECT_EQ(writeValue(memory(), cell, value), S_OK) << name; }).join();
    settle();
}
