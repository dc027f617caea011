#include "addons/vx9t_libtemplate_addon/CItemElemNonLibId.h"

#include "addons/vx9t_libtemplate_addon/CellTexts.h"

CItemElemNonLibId::CItemElemNonLibId(int column, CBaseListItem* row, const QString& namedAddress, int, int,
                                     int entryNumber)
    : CItemElemNonLib(column, row, namedAddress, entryNumber, NSLibraryCommon::sceneText)
{
}
