#pragma once

#include <QStringList>

/// What can key the gate and the compressor of a channel, in the order of the key-in parameter's values.
QStringList keyInSources(int channel, bool pairMode);
