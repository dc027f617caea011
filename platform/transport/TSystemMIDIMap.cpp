/*
 * Defines the map's constructor and destructor out of line, both with default behaviour.
 */
#include "platform/transport/TSystemMIDIMap.h"

TSystemMIDIMap::TSystemMIDIMap() = default;

TSystemMIDIMap::~TSystemMIDIMap() = default;
