/*
 * Shows a value that is delivered rather than read on demand: the watcher calls valueArrived,
 * which keeps the formatted text and repaints the list, and readText hands that text out, or an
 * empty one while the cell is disabled.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemNonLib.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibTR.h"

CItemElemNonLib::CItemElemNonLib(int column, CBaseListItem* row, const QString& namedAddress, int entryNumber,
                                 Formatter format)
    : CBaseListItemElem(column, row, namedAddress), entryNumber(entryNumber), m_format(format),
      m_watcher(std::make_unique<CItemElemNonLibTR>(*this, row->memAPI(), namedAddress, row->getNumber()))
{
}

// Defined here because unique_ptr needs the complete CItemElemNonLibTR to delete it.
CItemElemNonLib::~CItemElemNonLib() = default;

bool CItemElemNonLib::readText(QString& out)
{
    out = enabled ? shownText : QString();
    return true;
}

void CItemElemNonLib::valueArrived(int v)
{
    shownText = m_format(v);
    row->repaintList();
}
