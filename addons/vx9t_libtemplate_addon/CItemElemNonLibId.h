#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemNonLib.h"

/// Which scene an event recalls.
class CItemElemNonLibId : public CItemElemNonLib {
public:
    CItemElemNonLibId(int column, CBaseListItem* row, const QString& namedAddress, int, int, int entryNumber);
};
