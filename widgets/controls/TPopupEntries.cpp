#include "widgets/controls/TPopupEntries.h"

#include <algorithm>
#include <deque>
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

void TPopupEntries::share()
{
    // A few sets are shared by many popups. Once the names change, the sets before are seldom met again.
    constexpr size_t kSetsKept = 16;
    static std::deque<TPopupEntries> kept;
    const auto same = std::ranges::find_if(
        kept, [this](const TPopupEntries& other) { return other.m_labels == m_labels && other.m_values == m_values; });
    if (same != kept.end()) {
        *this = *same;
        return;
    }
    if (kept.size() == kSetsKept)
        kept.pop_front();
    kept.push_back(*this);
}
