#pragma once

#include "platform/Export.h"

#include <QMap>
#include <QUuid>

/// The display texts of the MIDI ports of one direction.
class VX9T_EXPORT TSystemMIDIMap : public QMap<QUuid, QString> {
public:
    TSystemMIDIMap();
    ~TSystemMIDIMap();
};
