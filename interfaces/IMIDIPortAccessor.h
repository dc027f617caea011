#pragma once

#include "platform/transport/TSystemMIDIMap.h"

/// The ports that a port proxy can choose from. Their texts are "<port id>;<name>".
class VX9T_EXPORT IMIDIPortAccessor {
public:
    virtual ~IMIDIPortAccessor() = default;
    /// Null when no port has that text.
    virtual QUuid portIdByName(const QString& text, bool output) = 0;
    virtual QString portName(const QUuid& port) = 0;
    virtual int portCount(bool output) = 0;
    /// Changes when the ports are next enumerated.
    virtual TSystemMIDIMap* portMap(bool output) = 0;
};
