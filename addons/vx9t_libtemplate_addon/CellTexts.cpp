/*
 * Turns numbers of console entries into cell texts, and the tokens of a MIDI text back into words.
 */
#include "addons/vx9t_libtemplate_addon/CellTexts.h"

#include <QChar>

namespace NSLibraryCommon {
namespace {

// These all lie above 255, so none can be taken for a data byte: 0x90, 256, 259 reads "90 SW ".
enum MidiWord : uint16_t { kSwitch = 256, kFader = 257, kNoOperation = 258, kEnd = 259 };

constexpr uint32_t kManual = 0xC0000000;
constexpr uint32_t kDelay = 0x80000000;
constexpr double kDelayStep = 0.1;
constexpr QChar kEuro(0x20AC);

} // namespace

QString midiText(std::span<const uint16_t> words)
{
    QString text;
    for (const uint16_t word : words.first(std::min<size_t>(words.size(), kShownMidiWords))) {
        if (word == kEnd)
            break;
        switch (word) {
        case kSwitch:
            text += "SW ";
            break;
        case kFader:
            text += "ENC/FAD ";
            break;
        case kNoOperation:
            text += "NOP ";
            break;
        default:
            text += QString::asprintf("%02X ", word);
        }
    }
    return text;
}

int midiWord(const QString& token)
{
    if (token == "SW")
        return kSwitch;
    if (token == "ENC/FAD")
        return kFader;
    if (token == "NOP")
        return kNoOperation;
    // A token that is not hexadecimal gives 0, the same as "00".
    return token.toInt(nullptr, 16);
}

QString triggerText(uint32_t value)
{
    // A manual trigger has the delay bit set as well, so it must be tested first. 0x80000019 holds
    // 25 steps and reads 2.5 seconds; 0x01020304 reads "01:02:03.04".
    if ((value & kManual) == kManual)
        return "[MANUAL]";
    if (value & kDelay)
        return QString::asprintf("%lc %.1fSEC", wint_t(kEuro.unicode()), (value & ~kDelay) * kDelayStep);
    return QString::asprintf("%02d:%02d:%02d.%02d", value >> 24, (value >> 16) & 0xFF, (value >> 8) & 0xFF,
                             value & 0xFF);
}

QString sceneText(int value)
{
    // 1 reads "000"; 0 is the only value without a text.
    return value != 0 ? QString::asprintf("%03d", value - 1) : QString();
}

} // namespace NSLibraryCommon
