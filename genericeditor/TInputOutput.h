#pragma once

#include "interfaces/IMIDIPortAccessor.h"
#include "platform/com/ComPtr.h"
#include "platform/transport/TMIDIProxyInOut.h"
#include "platform/trellisk/Midi.h"

#include <atomic>
#include <mutex>

class CompIMPInitialise;

/// The console library's way to one pair of the host's MIDI ports. Any thread.
class TInputOutput final : public TMIDIProxyInOut, public IMIDIPortAccessor {
public:
    /// The component has its site and its memory already.
    TInputOutput(CompIMPInitialise& component, IUnknown* hostObject, int index);
    ~TInputOutput() override;

    int readMIDI(int length, const void* data, bool complete, bool continued) override;
    /// Anything that is not system-exclusive is dropped, and counts as sent.
    bool sendSysEx(int length, const uint8_t* data) override;
    QUuid selectedPortId(int direction) override;
    int selectPorts(const QUuid ids[2], int proxyIndex) override;
    void setFlag(bool flag) override { m_flag = flag; }
    bool flag() override { return m_flag; }

    QUuid portIdByName(const QString& text, bool output) override;
    QString portName(const QUuid& port) override;
    int portCount(bool output) override;
    TSystemMIDIMap* portMap(bool output) override { return &m_sides[output].texts; }

    /// Asks the host for its ports again. Nothing is sent or received until the ports have been selected anew.
    void enumeratePorts();
    int32_t inputPortId() const { return m_sides[kInput].selected.id; }

private:
    struct SelectedPort {
        /// 0 while the port is not in the host's list. Read without the mutex, for every message.
        std::atomic<int32_t> id = 0;
        QUuid guid;
        bool open = false;
    };

    struct Side {
        QMap<QUuid, int32_t> ids;
        TSystemMIDIMap texts;
        SelectedPort selected;
    };

    void enumerate(Direction direction);
    void select(Side& side, const QUuid& port, int proxyIndex);
    /// Without a port control there is nothing to ask, and every operation succeeds.
    bool control(IMPMidiIO::Operation operation, const QUuid& port, int proxyIndex);

    CompIMPInitialise& m_component;
    const int m_index;
    const ComPtr<IMPEventOutput> m_output;
    const ComPtr<IMPMidiPorts> m_portEnumerator;
    const ComPtr<IMPMidiIO> m_portControl;
    std::atomic<bool> m_flag = false;
    std::mutex m_mutex;
    Side m_sides[2];
};
