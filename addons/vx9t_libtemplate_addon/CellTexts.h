#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The texts of cells that are worked out from numbers.
namespace NSLibraryCommon {

inline constexpr int kShownMidiWords = 20;

/// The tokens of a MIDI message, each followed by a blank; the word 259 ends it. Null for no words.
QString midiText(std::span<const uint16_t> words);
/// The word that a token of midiText() stands for.
int midiWord(const QString& token);
/// A trigger time: "[MANUAL]", a delay in seconds after the euro sign, or hours, minutes, seconds and frames.
QString triggerText(uint32_t value);
/// The scene that an event recalls, which the console counts from 1; null for none.
QString sceneText(int value);

} // namespace NSLibraryCommon
