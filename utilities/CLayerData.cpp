/*
 * Records rows with their names and fold bits under a shared index, and skips null rows.
 */
#include "utilities/CLayerData.h"

#include <QWidget>

#include <limits>

void CLayerData::appendUILayer(QWidget* row, bool collapsible, const char* name)
{
    if (!row)
        return;
    // The size before appending is the new row's index. Shifting by the width of the mask or more
    // is undefined, so later rows get no bit.
    if (collapsible && m_rows.size() < std::numeric_limits<unsigned>::digits)
        m_collapsibleMask |= 1U << m_rows.size();
    m_rows.append(row);
    m_names.append(name ? QString::fromUtf8(name) : row->objectName());
}
