#pragma once

#include "addons/common/groups/GroupWindowRow.h"

class CButtonGroup;

/// The mute master switches at the heads of a section's rows, one for each group.
void addMuteMasters(QWidget* rowHeadFrame, GroupSide side);
/// The mute safe switch of every column, in the strip under the grid. Those of the inputs are bound later, by
/// bindInputMuteSafes.
QWidget* addMuteSafes(QWidget* gridFrame, GroupSide side);
/// Binds each input safe switch to the channel of its number in the group.
void bindInputMuteSafes(CButtonGroup& safes);
