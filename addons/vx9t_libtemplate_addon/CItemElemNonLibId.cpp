/*
 * Shows the scene that an event recalls and relinks the event's row at each new value.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibId.h"

#include "addons/vx9t_libtemplate_addon/CEventListListItem.h"
#include "addons/vx9t_libtemplate_addon/CellTexts.h"

CItemElemNonLibId::CItemElemNonLibId(int column, CBaseListItem* row, const QString& namedAddress, int, int,
                                     int entryNumber)
    : CItemElemNonLib(column, row, namedAddress, entryNumber, NSLibraryCommon::sceneText)
{
}

// The base class makes the text first. Then 5 links entry 4, and 0 passes -1; a row of another
// type gets the text alone.
void CItemElemNonLibId::valueArrived(int value)
{
    CItemElemNonLib::valueArrived(value);
    // The console counts scenes from 1, and 0 recalls none.
    if (auto* event = dynamic_cast<CEventListListItem*>(row))
        event->linkScene(value - 1);
}
