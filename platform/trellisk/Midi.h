#pragma once

// How MIDI passes between the host, which owns the ports, and a plug-in component.

#include "platform/com/IUnknown.h"

struct PortRecord {
    int32_t id = 0; ///< Never 0; valid until the MIDI setup changes.
    GUID guid;
    char16_t* name = nullptr;
};

/// The array and the names are task memory, which the caller frees.
struct PortList {
    uint32_t count = 0;
    PortRecord* records = nullptr;
};

class VX9T_EXPORT IMPMidiPorts : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECA9, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

    virtual HRESULT EnumeratePorts(bool output, PortList* out) = 0;

protected:
    ~IMPMidiPorts() = default;
};

class VX9T_EXPORT IMPMidiIO : public IUnknown {
public:
    static constexpr GUID iid{0xD2CB5842, 0xC52D, 0x421A, 0x85, 0x47, 0xF5, 0xCB, 0x3A, 0xEB, 0x2E, 0x6C};

    enum Operation : int { kClose = 0, kOpen = 1, kChange = 3 };

    /// The events of an open input port go to the client's IMPEventFilter.
    virtual HRESULT ControlPort(int operation, const GUID* port, const char16_t* name, const GUID* clientClass,
                                IUnknown* client, int slot) = 0;

protected:
    ~IMPMidiIO() = default;
};

struct MidiEventRecord {
    static constexpr uint32_t kSystemExclusive = 0x10000;
    /// An incoming event whose type has any of these bits carries task memory, which its receiver frees.
    static constexpr uint32_t kTaskMemoryTypes = 0x3F0000;
    static constexpr uint32_t kAllTypes = 0x3F0FFF;

    uint32_t type = 0;
    uint32_t hostUseA[2] = {};
    int32_t portId = 0;
    uint32_t hostUseB[2] = {};
    uint64_t sequence = 0;
    uint32_t outgoing = 0;
    uint32_t hostUseC = 0;
    int32_t length = 0;
    /// Of system-exclusive data, all that follows the 0xF0.
    const uint8_t* data = nullptr;
};

/// The host object of IMPInitialise::Initialise.
class VX9T_EXPORT IMPEventOutput : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECA2, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

    virtual HRESULT SendEvents(MidiEventRecord* records, int count) = 0;

protected:
    ~IMPEventOutput() = default;
};

/// Hands out the events of one delivery whose type is in `typeMask`. `*count` is 0 when there is none.
class VX9T_EXPORT IMPEventEnumerator {
public:
    virtual HRESULT GetFirst(int* count, MidiEventRecord* record, bool* more, uint32_t typeMask) = 0;
    virtual HRESULT GetNext(int* count, MidiEventRecord* record, bool* more, uint32_t typeMask) = 0;

protected:
    ~IMPEventEnumerator() = default;
};

/// Events from the input ports, as a flag of IMPInitialise::Initialise and of MidiFilterInfo.
inline constexpr uint8_t kLiveInputFlag = 0x40;

struct MidiFilterInfo {
    uint8_t hostUse[24] = {};
    uint8_t flags = 0;
};

/// Called on the host's MIDI threads.
class VX9T_EXPORT IMPEventFilter : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECA3, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

    virtual HRESULT FilterEvents(IMPEventEnumerator* events, const MidiFilterInfo& info) = 0;
    virtual HRESULT GetFilterInfo(int* kind, int* stage, int* eventClasses) = 0;
    virtual HRESULT AcceptsEventClass(int classes) = 0;

protected:
    ~IMPEventFilter() = default;
};
