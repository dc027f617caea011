/*
 * Builds the label lists of the library's value tables, where a label's position is the value it
 * stands for. The sizes of the two target lists also bound what an entry accepts for them.
 */
#include "console/library/LibraryLists.h"

#include "memapi/ValueTable.h"

namespace Console {
namespace {

constexpr int kBytes = 256;

QStringList midiWords()
{
    QStringList labels;
    // Value 10 reads "0A"; the 256 rows put "SW" at exactly 256.
    for (int byte = 0; byte < kBytes; ++byte)
        labels.append(QString::asprintf("%02X", byte));
    // The words 256 to 259: a switch, a fader or encoder, no operation, and the end of the message.
    return labels << "SW"
                  << "ENC/FAD"
                  << "NOP"
                  << "END";
}

QStringList entries()
{
    QStringList labels;
    // Stopping before kNoLinkIndex puts "none" at that row, which LibraryEntry::setLink() turns
    // into kNoLink.
    for (int entry = 0; entry < kNoLinkIndex; ++entry)
        labels.append(QString::asprintf("%03d", entry));
    return labels << "none";
}

} // namespace

bool isLibraryList(int tableId)
{
    // The range test relies on the order of the ids in Table.
    return tableId == Table::MidiWords || (tableId >= Table::PatchEntries && tableId <= Table::TransportTargets);
}

QStringList libraryListLabels(int tableId)
{
    switch (tableId) {
    case Table::MidiWords:
        return midiWords();
    case Table::PatchEntries:
    case Table::HeadAmpEntries:
        return entries();
    case Table::RemoteTargets:
        return {"OFF", "REMOTE 1", "REMOTE 2", "REMOTE 3", "REMOTE 4"};
    case Table::TransportTargets:
        return {"OFF", "STOP", "PLAY", "REWIND", "FAST FORWARD", "RECORD", "LOCATE"};
    default:
        return {};
    }
}

int libraryListSize(int tableId)
{
    // Counted once, as the labels are fixed: 5 remote and 7 transport.
    static const int remote = int(libraryListLabels(Table::RemoteTargets).size());
    static const int transport = int(libraryListLabels(Table::TransportTargets).size());
    return tableId == Table::RemoteTargets ? remote : transport;
}

} // namespace Console
