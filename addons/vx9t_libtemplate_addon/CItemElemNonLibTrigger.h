/*
 * Adds nothing to its base but the choice of formatter; the two unnamed ints are ignored.
 */
#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemNonLib.h"

/// When an event is triggered.
class CItemElemNonLibTrigger : public CItemElemNonLib {
public:
    CItemElemNonLibTrigger(int column, CBaseListItem* row, const QString& namedAddress, int, int, int entryNumber);
};
