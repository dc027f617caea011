#pragma once

#include <QStringList>

// The lists that the cells of library entries choose from. The popups write the index of a label.
namespace Console {

/// The index of "none" in the lists of entries, which an entry stores as kNoLink.
inline constexpr int kNoLinkIndex = 100;

bool isLibraryList(int tableId);
QStringList libraryListLabels(int tableId);
int libraryListSize(int tableId);

} // namespace Console
