#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemNonLib.h"

/// Which scene an event recalls. The event's row follows it to that scene's entry.
class CItemElemNonLibId : public CItemElemNonLib {
public:
    CItemElemNonLibId(int column, CBaseListItem* row, const QString& namedAddress, int, int, int entryNumber);

    void valueArrived(int value) override;
};
