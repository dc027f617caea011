#pragma once

#include "console/model/DocumentFormat.h"

#include <QRegularExpression>

// The kinds of library entry that the console keeps.
namespace Console {

inline constexpr int kLibraryKinds = 12;
inline constexpr int kSceneKind = 0;
inline constexpr int kInputPatchKind = 1;
inline constexpr int kOutputPatchKind = 2;
inline constexpr int kHeadAmpKind = 11;
/// What a library file keeps starts one after the first entry.
inline constexpr int kFirstInFiles = 1;
/// A patch link that names no entry.
inline constexpr int kNoLink = -2;

struct LibraryKind {
    int last;             ///< entries are numbered from 0
    const char* elements; ///< the names of the elements that an entry holds, as a pattern
    bool scene;           ///< only the elements of scenes
    bool oneChannel;      ///< only channel 0 of each element
};

const LibraryKind& libraryKind(int kind);
/// The default values of the cells that an entry of that kind holds, keyed by name.
std::vector<DocumentContent::Record> defaultCells(int kind);
struct Element;
/// Whether entries of that kind hold the element's cells.
bool holdsElement(int kind, const Element& element);
/// Whether an entry of that kind may hold the cell.
bool holdsCell(int kind, const DocumentContent::Record& record);

} // namespace Console
