/*
 * Builds the entry table at compile time. Entry numbers count from 1 and rows from 0, so an entry
 * lies in the row one below its number.
 */
#pragma once

#include "addons/common/TAddOn.h"

#include <array>

/// The entries of the GEQ add-on: a window locked to each unit, one on the console's unit, more views, and the link.
namespace GEQEntries {

// This has to equal GEQ::kUnits, as the add-on checks items against it before selecting a unit in
// the form.
inline constexpr int kUnits = 12;
inline constexpr int kActiveUnit = 13;
inline constexpr int kAdditionalView = 14;
// The highest entry number also serves as the table's size, so an entry added behind it must take
// over that role.
inline constexpr int kLinking = 15;
inline constexpr uint16_t kMenuGroup = 300;
inline constexpr uint16_t kFirstMenuOrder = 1000;

// Adds group and order to a copy of the row; entry 13 gets the order 1013.
constexpr EditorEntry entry(int index, EditorEntry row)
{
    row.menuGroup = kMenuGroup;
    row.menuOrder = uint16_t(kFirstMenuOrder + index);
    return row;
}

constexpr std::array<EditorEntry, kLinking> table()
{
    std::array<EditorEntry, kLinking> rows{};
    for (int unit = 1; unit <= kUnits; ++unit)
        rows[unit - 1] = entry(unit, {.caption = "GEQ Editor", .windowTag = "GEQ_EDIT"});
    rows[kActiveUnit - 1] =
        entry(kActiveUnit,
              {.caption = "GEQ Editor", .shortcut = "Ctrl+0", .menuPath = "&Windows[/]GEQ Editor[/]Active Unit"});
    rows[kAdditionalView - 1] = entry(kAdditionalView, {.caption = "GEQ Editor",
                                                        .menuPath = "&Windows[/]GEQ Editor[/]Additional View",
                                                        .flags = EditorSeparatorBefore});
    rows[kLinking - 1] = entry(
        kLinking, {.caption = "GEQ LINKING", .flags = EditorSingleInstance | EditorNotInWorkspace | EditorHandOver});
    return rows;
}

inline constexpr auto kEntries = table();

} // namespace GEQEntries
