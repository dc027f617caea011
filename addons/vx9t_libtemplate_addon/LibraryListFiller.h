#pragma once

#include <QPointer>

class CLibTemplateFile;
class CListWidge;
class IMemAPI;

/// Fills the INTERNAL DATA list of a library window with a row for every entry of the console's kind. The FILE list
/// is filled by the same rule.
class LibraryListFiller {
public:
    struct Range {
        int first = 0;
        int last = 0;
        int firstInFile = 0;
    };

    void fill(int kind);

    /// Asks a row that is gone again at once; first and last come from the entry `rangeProbe`, firstInFile from the
    /// entry numbered as the kind. All are 0 when the console has no such entry.
    static Range probe(CListWidge& list, IMemAPI* memApi, int kind, int rangeProbe);
    /// The rows from `last` down to `first`, of the file's entries when there is a file.
    static void fillRows(CListWidge& list, IMemAPI* memApi, int kind, Range rows, CLibTemplateFile* file);

    IMemAPI* memApi = nullptr;
    QPointer<CListWidge> list;
};
