/*
 * Keeps a number with its printed form, so that reading the cell only copies text made earlier by
 * setValue.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemId.h"

CItemElemId::CItemElemId(int column, CBaseListItem* row, int v, const QString& propertyName, const QString& format)
    : CBaseListItemElem(column, row, propertyName), m_format(format)
{
    value = v;
}

void CItemElemId::setValue(int v)
{
    value = v;
    // The format has to take exactly one int: "%03d" turns 7 into "007".
    m_text = QString::asprintf(m_format.toLatin1().constData(), v);
}

bool CItemElemId::readText(QString& out)
{
    out = m_text;
    return true;
}
