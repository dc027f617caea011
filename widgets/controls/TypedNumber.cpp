/*
 * Converts a typed number into a parameter value through the memory's own conversion, reading
 * small frequencies as kilohertz where the range allows; the undo variant also saves the present
 * state first.
 */
#include "widgets/controls/TypedNumber.h"

#include "memapi/TMemProxy.h"
#include "memapi/ValueTable.h"

namespace {

/// No frequency parameter goes lower, so a smaller number stands for kilohertz where the range has them.
constexpr double kLowestHz = 20;
constexpr double kHzPerKilohertz = 1000;

bool reachesKilohertz(const TMemProxy& proxy)
{
    if (!proxy.isBound())
        return false;
    IMemAPI& memory = *proxy.memAPI();
    // Both sides are parameter values, not hertz, so the limit of 1000 Hz is converted before
    // comparing.
    const int highest = memory.MAPI_getMaxValue(proxy.element, proxy.parameter, proxy.channel, nullptr);
    return highest >= memory.MAPI_numberToValue(Table::Frequency, float(kHzPerKilohertz), 0);
}

} // namespace

std::optional<int> typedValue(const TMemProxy& proxy, int tableId, double number)
{
    if (!proxy.memAPI())
        return std::nullopt;
    // With such a range 5 becomes 5000, while 20 stays 20.
    if (tableId == Table::Frequency && number < kLowestHz && reachesKilohertz(proxy))
        number *= kHzPerKilohertz;
    return proxy.memAPI()->MAPI_numberToValue(tableId, float(number), 0);
}

std::optional<int> typedValueWithUndo(TMemProxy& proxy, int tableId, double number)
{
    const std::optional<int> value = typedValue(proxy, tableId, number);
    if (value && proxy.isUndoEnable())
        proxy.memAPI()->MAPI_save4undo(&proxy);
    return value;
}
