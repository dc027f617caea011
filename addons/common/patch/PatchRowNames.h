#pragma once

#include <QString>

class CNameEditor;
class IMemAPI;

// The rows of every patch window, numbered through the console's channels: the inputs, stereo inputs and effect
// returns (0-63), MIX, MATRIX and STEREO (64-99), the monitor outputs, talkback and the oscillator (100-104).

/// Binds the editor of patch row `row` to the channel's short name, or makes it read-only for a channel without one.
/// The observer follows the console once the window binds its children.
void connectPatchRowName(CNameEditor* editor, int row, IMemAPI* memApi);

/// The label of a row, by a label index from 1: an input channel's name from the console when `named`, else the fixed
/// label of an output row (index = row - 63). Empty without a memory.
QString patchRowLabel(IMemAPI* memApi, bool named, int8_t index, bool pairMode);
