#include "widgets/controls/TPopupEntries.h"

#include <numeric>

void TPopupEntries::remove(int value)
{
    if (!contains(value))
        return;
    if (!m_values) {
        m_values.emplace(m_labels.size());
        std::iota(m_values->begin(), m_values->end(), 0);
    }
    if (const int index = indexOf(value); contains(index)) {
        m_values->removeAt(index);
        m_labels.removeAt(index);
    }
}
