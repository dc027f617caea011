#pragma once

#include <QString>

#include <initializer_list>

/// The kinds of library: the one place where kind numbers, names and the record types of library files meet.
namespace NSLibraryCommon {

enum LibraryListKind : int {
    kSceneMemory,
    kInputPatch,
    kOutputPatch,
    kInputChannel,
    kOutputChannel,
    kInputEq,
    kOutputEq,
    kGate,
    kComp,
    kGeq,
    kEffect,
    kHeadAmp,
    kKindCount
};

struct LibraryKindRow {
    const char* name;                  ///< in questions, such as "Store to Scene Memory #001?"
    int recordType;                    ///< of its records in library files
    std::initializer_list<int> others; ///< other record types that its files may hold, which are skipped
    const char* documentWord;          ///< the document kind text is this and " Library"
};

/// Null for a kind that does not exist.
const LibraryKindRow* kindRow(int kind);
/// Empty for a kind that does not exist.
QString kindName(int kind);

} // namespace NSLibraryCommon
