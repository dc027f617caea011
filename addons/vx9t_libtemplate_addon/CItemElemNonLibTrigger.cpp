/*
 * Supplies the base class with a formatter that hands the value on as unsigned. The lambda
 * captures nothing, which is what lets it become a plain function pointer.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibTrigger.h"

#include "addons/vx9t_libtemplate_addon/CellTexts.h"

CItemElemNonLibTrigger::CItemElemNonLibTrigger(int column, CBaseListItem* row, const QString& namedAddress, int, int,
                                               int entryNumber)
    : CItemElemNonLib(column, row, namedAddress, entryNumber,
                      [](int v) { return NSLibraryCommon::triggerText(uint32_t(v)); })
{
}
