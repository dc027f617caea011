/*
 * Stores a clamped value and its range through the direct setters, then calls the virtual hooks if
 * something changed.
 */
#include "widgets/controls/TRangeControl.h"

#include <QStyle>

#include <algorithm>

int TRangeControl::bound(int64_t value) const
{
    return int(std::clamp<int64_t>(value, m_min, m_max));
}

void TRangeControl::setValue(int value)
{
    directSetValue(value);
    if (m_value != m_previousValue)
        valueChange();
}

void TRangeControl::directSetValue(int value)
{
    // The old value is taken over even when nothing changes, which is how setValue() tells a real
    // change.
    m_previousValue = std::exchange(m_value, bound(value));
}

void TRangeControl::directSetRange(int min, int max)
{
    m_min = min;
    m_max = std::max(min, max);
}

void TRangeControl::setRange(int min, int max)
{
    if (min == m_min && std::max(min, max) == m_max)
        return;
    directSetRange(min, max);
    rangeChange();
    // rangeChange() has run first and may have seen a value outside the range: narrowing 0..99 to
    // 0..50 at a value of 80 calls it at 80, then valueChange() at 50.
    if (bound(m_value) != m_value)
        setValue(m_value);
}

void TRangeControl::setSteps(int line, int page)
{
    m_lineStep = std::abs(line);
    m_pageStep = std::abs(page);
}

int TRangeControl::positionFromValue(int value, int span) const
{
    return QStyle::sliderPositionFromValue(m_min, m_max, bound(value), span);
}

int TRangeControl::valueFromPosition(int position, int span) const
{
    return QStyle::sliderValueFromPosition(m_min, m_max, position, span);
}
