#pragma once

#include "host/desk/SimulatedDesk.h"
#include "platform/com/ComPtr.h"
#include "platform/com/TComObject.h"
#include "platform/trellisk/Midi.h"

#include <functional>
#include <mutex>
#include <optional>

/// The host's one pair of MIDI ports, with the simulated desk at its far end. Incoming events reach the client on the
/// desk's thread. Any thread may call.
class DeskPorts final : public TComObject<IMPEventOutput, IMPMidiPorts, IMPMidiIO> {
public:
    static constexpr GUID kInput{0x7C1F52A0, 0x3B6E, 0x4D19, 0x9A, 0x47, 0x0E, 0x58, 0xD2, 0x6B, 0x31, 0x01};
    static constexpr GUID kOutput{0x7C1F52A0, 0x3B6E, 0x4D19, 0x9A, 0x47, 0x0E, 0x58, 0xD2, 0x6B, 0x31, 0x02};

    DeskPorts();

    HRESULT SendEvents(MidiEventRecord* records, int count) override;
    HRESULT EnumeratePorts(bool output, PortList* out) override;
    HRESULT ControlPort(int operation, const GUID* port, const char16_t* name, const GUID* clientClass,
                        IUnknown* client, int slot) override;

    /// Whether both ports are open.
    bool isAttached();
    /// Told on the thread that opens or closes a port, without a lock held. Null to stop listening.
    void onAttachmentChange(std::function<void()> listener);
    SimulatedDesk& desk() { return *m_desk; }
    /// Hands a system-exclusive message, with its leading 0xF0, to the client of the input port.
    void deliver(std::span<const uint8_t> message);
    /// Ends the desk's thread, and with it the last delivery. Only after the ports have been closed.
    void switchOff() { m_desk.reset(); }

private:
    std::mutex m_mutex;
    /// Set while the input port is open.
    ComPtr<IMPEventFilter> m_listener;
    bool m_outputOpen = false;
    std::function<void()> m_attachmentChanged;
    std::optional<SimulatedDesk> m_desk;
};
