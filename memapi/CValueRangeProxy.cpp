#include "memapi/CValueRangeProxy.h"

#include <algorithm>

int CValueRangeProxy::clipWithinRange(int value) const
{
    return value < m_min ? m_min : std::min(value, m_max);
}

void CValueRangeProxy::connectMemAPI()
{
    CSimpleNotifier::connectMemAPI();
    if (isBound() && !m_rangeSet) {
        m_min = memAPI()->MAPI_getMinValue(element, parameter, 0, nullptr);
        m_max = memAPI()->MAPI_getMaxValue(element, parameter, 0, nullptr);
    }
}

void CValueRangeProxy::incValue()
{
    if (cachedValue() < m_max)
        setValue(cachedValue() + 1);
}

void CValueRangeProxy::decValue()
{
    if (cachedValue() > m_min)
        setValue(cachedValue() - 1);
}

void CValueRangeProxy::setRange(int min, int end)
{
    m_min = min;
    m_max = end - 1;
    m_rangeSet = true;
}
