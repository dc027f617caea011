#pragma once

#include "console/model/DocumentFormat.h"

#include <QDateTime>

#include <array>
#include <optional>

namespace Console {

/// What one library entry holds: its cells and its attributes. An empty entry holds nothing.
struct EntryRecord {
    static constexpr int kTitleLength = 16;
    static constexpr int kCommentLength = 32;
    static constexpr int kMidiWords = 20;
    static constexpr int kGpiOutputs = 12;
    static constexpr int kGpiStates = 5;
    /// The word that ends a MIDI message.
    static constexpr uint16_t kMidiEnd = 259;

    bool valid = false;
    QString title;
    QString comment;
    QDateTime time;
    int inPatch = -2;
    int outPatch = -2;
    int headAmpPatch = -2;
    std::array<uint16_t, kMidiWords> midi = filledMidi();
    bool tx = false;
    std::array<int, kGpiOutputs> gpi{};
    int remote = 0;
    int transport = 0;
    bool recallSafe = false;
    bool recallNotSafe = false;
    bool protect = false;
    std::vector<DocumentContent::Record> cells;

    static constexpr std::array<uint16_t, kMidiWords> filledMidi()
    {
        std::array<uint16_t, kMidiWords> words{};
        words.fill(kMidiEnd);
        return words;
    }
};

/// The bytes of a valid entry of that kind. They never begin with 0xFF and are longer than one byte.
QByteArray encodeEntry(int kind, const EntryRecord& entry);
/// Nothing for bytes that are damaged, of another kind or hold what an entry cannot.
std::optional<EntryRecord> decodeEntry(int kind, const QByteArray& bytes);

} // namespace Console
