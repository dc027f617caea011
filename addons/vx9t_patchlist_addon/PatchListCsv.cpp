/*
 * Turns the file table into reading and writing: an index picks an entry, whose header opens the
 * image and whose range of channels or code groups goes to the line functions. Building and
 * parsing work on bytes alone, and the two functions that take a path add the disk access around
 * them. An index outside the table is refused on every path.
 */
#include "addons/vx9t_patchlist_addon/PatchListCsv.h"

#include "addons/vx9t_patchlist_addon/CsvLines.h"
#include "addons/vx9t_patchlist_addon/PatchCodes.h"

#include <QFile>
#include <QSaveFile>

namespace PatchListCsv {
namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kLf = '\n';
constexpr uint16_t kNameChannels = PatchCodes::kInputName;
constexpr uint16_t kInputPatches = PatchCodes::kInputPatch;
// Only keeps the file apart from the name files in holdsNames(); its groups are found by their
// place in kGroups.
constexpr uint16_t kOutputPatches = PatchCodes::kSlotSourceOut;

/// Where the first data line begins: after the header and the byte that follows it, and an LF after that.
qsizetype afterHeader(QByteArrayView data, QByteArrayView header)
{
    if (!data.startsWith(header))
        return -1;
    // With CR LF after "IN,NAME" the position goes from 8 to 9; with a lone LF it stays 8. A bare
    // header of 7 bytes also gives 8, so the caller has to limit the result.
    qsizetype position = header.size() + 1;
    if (position < data.size() && data[position] == kLf)
        ++position;
    return position;
}

} // namespace

// The sizes follow from the lines: 9 header bytes and 48 lines of 10 make 489, and 17 header bytes
// and 226 lines of 11 make 2503. A port list that grows needs a larger size here, or reading cuts
// off the last lines.
const std::array<PatchListCsvFile, kFileCount> kFiles{{
    {"INNAME.CSV", 489, "IN,NAME", kNameChannels, 0, 48},
    {"STNAME.CSV", 89, "ST,NAME", kNameChannels, 48, 8},
    {"FXNAME.CSV", 89, "FX,NAME", kNameChannels, 56, 8},
    {"INPATCH.CSV", 2503, "IN PATCH,SOURCE", kInputPatches, 0, 6},
    {"OUTPATCH.CSV", 1525, "OUT PATCH,SOURCE", kOutputPatches, 6, 6},
}};

bool PatchListCsvFile::holdsNames() const
{
    return table == kNameChannels;
}

QByteArray buildCsvFile(IMemAPI& memory, int file)
{
    if (file < 0 || file >= kFileCount)
        return {};
    const PatchListCsvFile& kind = kFiles[file];
    QByteArray image = QByteArray(kind.header) + kCrLf;
    if (kind.holdsNames())
        writeNameLines(memory, kind.first, kind.count, image);
    else
        writePatchLines(memory, kind.first, kind.count, image);
    return image;
}

int parseCsvFile(IMemAPI& memory, int file, QByteArrayView data)
{
    if (file < 0 || file >= kFileCount)
        return -1;
    const PatchListCsvFile& kind = kFiles[file];
    const qsizetype start = afterHeader(data, kind.header);
    if (start < 0)
        return -1;
    const QByteArrayView lines = data.sliced(std::min(start, data.size()));
    return kind.holdsNames() ? readNameLines(memory, kind.first, kind.count, lines)
                             : readPatchLines(memory, kind.first, kind.count, lines);
}

int readCsvFile(IMemAPI& memory, int file, const QString& path)
{
    QFile device(path);
    if (file < 0 || file >= kFileCount || !device.open(QIODevice::ReadOnly))
        return -1;
    // The result of the parse is dropped: 0 tells that the file was opened, not that its lines
    // were applied.
    parseCsvFile(memory, file, device.read(kFiles[file].size));
    return 0;
}

int writeCsvFile(IMemAPI& memory, int file, const QString& path)
{
    // On every return without a commit, QSaveFile discards what it wrote and the old file stays.
    const QByteArray image = buildCsvFile(memory, file);
    QSaveFile device(path);
    if (image.isEmpty() || !device.open(QIODevice::WriteOnly))
        return -1;
    // commit() does not notice when the buffered bytes fail to reach the disk, and would put a cut file in place of
    // the old one: flush them first.
    return device.write(image) == image.size() && device.flush() && device.commit() ? 0 : -1;
}

} // namespace PatchListCsv
