#include "console/library/LibraryLists.h"

namespace Console {
namespace {

constexpr int kBytes = 256;

QStringList midiWords()
{
    QStringList labels;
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
    for (int entry = 0; entry < kNoLinkIndex; ++entry)
        labels.append(QString::asprintf("%03d", entry));
    return labels << "none";
}

} // namespace

bool isLibraryList(int tableId)
{
    return tableId == LibraryList::MidiWords ||
           (tableId >= LibraryList::PatchEntries && tableId <= LibraryList::TransportTargets);
}

QStringList libraryListLabels(int tableId)
{
    switch (tableId) {
    case LibraryList::MidiWords:
        return midiWords();
    case LibraryList::PatchEntries:
    case LibraryList::HeadAmpEntries:
        return entries();
    case LibraryList::RemoteTargets:
        return {"OFF", "REMOTE 1", "REMOTE 2", "REMOTE 3", "REMOTE 4"};
    case LibraryList::TransportTargets:
        return {"OFF", "STOP", "PLAY", "REWIND", "FAST FORWARD", "RECORD", "LOCATE"};
    default:
        return {};
    }
}

int libraryListSize(int tableId)
{
    static const int remote = int(libraryListLabels(LibraryList::RemoteTargets).size());
    static const int transport = int(libraryListLabels(LibraryList::TransportTargets).size());
    return tableId == LibraryList::RemoteTargets ? remote : transport;
}

} // namespace Console
