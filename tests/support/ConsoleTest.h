#pragma once

#include "memapi/MemoryAccess.h"
#include "platform/com/ComPtr.h"
#include "tests/support/Waiting.h"

/// The cell of a parameter named "kElement/kParameter". Fails the test when there is none.
IMemAPI::TSingleBaseAddress cellOf(IMemAPI& memory, const char* name, int channel = 0);

/// The fixture of tests that run against the real console library. Link vx9t_console.
class ConsoleTest : public testing::Test {
protected:
    ~ConsoleTest() override { memory().MAPI_closingDown(true); }

    IMemAPI& memory() { return *m_memory; }
    void settle() { ::settle(memory()); }

    /// Binds the tree and waits for its first values.
    void bind(QObject& root, int channel = 0);
    int get(const char* name, int channel = 0);
    /// Writes from another thread, as the desk does, and waits until every observer has heard of it.
    void set(const char* name, int channel, int value);

private:
    ComPtr<IMemAPI> m_memory = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
};
