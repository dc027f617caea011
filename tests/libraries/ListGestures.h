#pragma once

#include <QPoint>

class CListWidge;
class CListWidgeItem;
class QString;

// What a hand does to a row of a library list. Columns are displayed columns.
namespace ListGestures {

/// In the viewport, `x` pixels into the column, after scrolling the row into view.
QPoint pointIn(CListWidge& list, CListWidgeItem& row, int column, int x = 10);
void doubleClick(CListWidge& list, CListWidgeItem& row, int column, int x = 10);
/// Double-clicks the text cell and types `typed` and Return into its box.
void typeInto(CListWidge& list, CListWidgeItem& row, int column, const QString& typed);
/// Double-clicks a popup cell and picks the label of that index.
void choose(CListWidge& list, CListWidgeItem& row, int column, int index, int x = 10, const char* picture = nullptr);
/// Carries the selection of `from` onto the row, `y` pixels below its top, as the offscreen platform does not.
bool dragOnto(CListWidge& from, CListWidgeItem& target, int y = 12);

} // namespace ListGestures
