#pragma once

#include "addons/common/groups/GroupWindowRow.h"

/// The output section shows DCA 7 and 8 only.
inline constexpr int kDcaOutputRows = 2;
inline constexpr int kFirstOutputDca = 7;

/// The name editor of each row's DCA at the heads of a section's rows.
void addDcaNameEditors(QWidget* rowHeadFrame, GroupSide side);
/// The picture under a section's grid.
QWidget* addDcaBottomStrip(QWidget* gridFrame, GroupSide side);
/// Ties each name editor below `window` to the short name of its DCA, whose number its section's first row gives.
void bindDcaNameEditors(QWidget& window, const GroupWindowRow& row);
