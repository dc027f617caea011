#pragma once

// Positions are in pixels from the fader's lower stop. `travel` is above 0.
namespace Console {

bool isFader(int element, int parameter);
int faderPosition(int level, int travel);
/// The pixel of 0 dB gives exactly 0 dB.
int faderLevel(int position, int travel);

} // namespace Console
