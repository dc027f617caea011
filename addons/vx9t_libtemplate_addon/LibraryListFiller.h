#pragma once

#include <QPointer>

class CListWidge;
class IMemAPI;

/// Fills the INTERNAL DATA list of a library window with a row for every entry of the console's kind.
class LibraryListFiller {
public:
    void fill(int kind);

    IMemAPI* memApi = nullptr;
    QPointer<CListWidge> list;
};
