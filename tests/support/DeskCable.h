#pragma once

#include "host/desk/SimulatedDesk.h"
#include "memapi/MemoryAccess.h"
#include "platform/transport/TMIDIProxyInOut.h"
#include "tests/support/Waiting.h"

/// A simulated desk, connected to a console as the editor's port pair would connect it. Link vx9t_desk.
/// The console is online when the constructor returns.
class DeskCable : public TMIDIProxyInOut {
public:
    explicit DeskCable(IMemAPI& memory) : m_memory(memory)
    {
        m_memory.MAPI_associate(this, m_memory.MAPI_prefs(), 0, m_memory.MAPI_cs());
        EXPECT_TRUE(waitUntil([this] { return m_memory.MAPI_online() & kConsoleReachable; }));
    }
    ~DeskCable() override { m_memory.MAPI_associate(nullptr, m_memory.MAPI_prefs(), 0, m_memory.MAPI_cs()); }

    SimulatedDesk& desk() { return m_desk; }

    int readMIDI(int length, const void* data, bool complete, bool continued) override
    {
        const TMemoryLock lock(m_memory);
        return m_memory.MAPI_readMIDIFromPort(0, data, length, complete, continued) == S_OK ? length : 0;
    }
    bool sendSysEx(int length, const uint8_t* data) override
    {
        m_desk.receive({data, size_t(length)});
        return true;
    }
    QUuid selectedPortId(int) override { return {}; }
    int selectPorts(const QUuid[2], int) override { return 0; }
    void setFlag(bool) override {}
    bool flag() override { return false; }

private:
    IMemAPI& m_memory;
    // Not through the virtual call: the desk may still speak while this object is being destroyed.
    SimulatedDesk m_desk{[this](std::span<const uint8_t> message) {
        DeskCable::readMIDI(int(message.size()) - 1, message.data() + 1, true, false);
    }};
};
