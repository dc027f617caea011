/*
 * Uses the value of a single property directly as the image number, and writes the next number on
 * an edit.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemPixNo.h"

CItemElemPixNo::CItemElemPixNo(int column, CBaseListItem* row, const QString& propertyName)
    : CItemElemPix(column, row, propertyName, true)
{
}

void CItemElemPixNo::refreshState()
{
    readValue(state);
}

bool CItemElemPixNo::edit(CListWidgeItem*, CListWidge* list, QRect&, IMemAPI*, const QPoint&)
{
    beginUndoStep(list);
    // With four images, 3 is followed by 0.
    state = nextState(int(images.size()));
    writeValue(state);
    return true;
}
