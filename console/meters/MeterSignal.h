#pragma once

#include "console/model/CellValues.h"

// There is no audio, so the meters show a made-up programme: the same at the same time, and different for each
// channel. It goes through the channel's attenuator, gate, compressor, fader and ON switch.
namespace Console {

bool isMeter(Cell cell);
bool isGainReduction(Cell meter);

/// The level code that a meter shows without any signal.
int restingCode(Cell meter);
int signalCode(const CellValues& values, Cell meter, double seconds);

} // namespace Console
