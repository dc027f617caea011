/*
 * Ties one console parameter to one cell through a notifier; without a memory interface there is
 * no notifier, and no value arrives by this way.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibTR.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"
#include "memapi/CSimpleNotifier.h"

CItemElemNonLibTR::CItemElemNonLibTR(CBaseListItemElem& cell, IMemAPI* memApi, const QString& namedAddress, int channel)
    : m_cell(cell)
{
    if (memApi)
        m_notifier = CSimpleNotifier::Create(*memApi, this, namedAddress, channel, SLOT(slotTimeUpdate(int)));
}

CItemElemNonLibTR::~CItemElemNonLibTR()
{
    // The QPointer is null if the notifier was destroyed earlier, and deleting null does nothing.
    delete m_notifier;
}

void CItemElemNonLibTR::slotTimeUpdate(int value)
{
    m_cell.valueArrived(value);
}
