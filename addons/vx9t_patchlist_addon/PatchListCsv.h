#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

class IMemAPI;
class QString;

/// The five name and patch files, which carry the console's channel names and patches to other consoles and back.
/// Each has a fixed size; every line ends in CR LF. Reading and writing go through the memory only.
namespace PatchListCsv {

/// One of the files. Its source is, for a name file, the name element with the first channel and the count, and
/// for a patch file the element that tells it and the first of the code groups with their count.
struct PatchListCsvFile {
    const char* name;
    uint16_t size;
    const char* header;
    uint16_t table;
    uint16_t first;
    uint16_t count;

    bool holdsNames() const;
};

inline constexpr int kFileCount = 5;
extern const std::array<PatchListCsvFile, kFileCount> kFiles;

/// The image of file `file` as the console holds it now: exactly the file's size, or empty for no such file.
QByteArray buildCsvFile(IMemAPI& memory, int file);
/// Applies what `data` holds, however much of the file that is. 0, or -1 when the file is not one of its kind or
/// none of it was applied; a patch file is applied whole or, but for a too long source, not at all.
int parseCsvFile(IMemAPI& memory, int file, QByteArrayView data);

/// Applies the file at `path` from no more than its fixed size. -1 when it does not open.
int readCsvFile(IMemAPI& memory, int file, const QString& path);
/// Replaces the file at `path` only once its new image has been written whole. -1 when that fails.
int writeCsvFile(IMemAPI& memory, int file, const QString& path);

} // namespace PatchListCsv
