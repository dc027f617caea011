#pragma once

#include "platform/Export.h"

#include <QUuid>

#include <cstdint>

class VX9T_EXPORT TMIDIReaderRefConInterface {
public:
    /// Takes what follows the 0xF0 of an incoming message. Returns the number of bytes taken.
    virtual int readMIDI(int length, const void* data, bool complete, bool continued) = 0;
    virtual ~TMIDIReaderRefConInterface() = default;
};

/// One pair of MIDI ports, as the console library sees it.
class VX9T_EXPORT TMIDIProxyInOut : public TMIDIReaderRefConInterface {
public:
    enum Direction { kInput = 0, kOutput = 1 };

    /// Sends a whole message, 0xF0 to 0xF7.
    virtual bool sendSysEx(int length, const uint8_t* data) = 0;
    virtual QUuid selectedPortId(int direction) = 0;
    /// `ids` is indexed by Direction.
    virtual int selectPorts(const QUuid ids[2], int proxyIndex) = 0;
    virtual void setFlag(bool flag) = 0;
    virtual bool flag() = 0;
};
