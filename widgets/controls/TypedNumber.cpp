#include "widgets/controls/TypedNumber.h"

#include "memapi/TMemProxy.h"

std::optional<int> typedValue(const TMemProxy& proxy, int tableId, double number)
{
    if (!proxy.memAPI())
        return std::nullopt;
    return proxy.memAPI()->MAPI_numberToValue(tableId, float(number), 0);
}

std::optional<int> typedValueWithUndo(TMemProxy& proxy, int tableId, double number)
{
    const std::optional<int> value = typedValue(proxy, tableId, number);
    if (value && proxy.isUndoEnable())
        proxy.memAPI()->MAPI_save4undo(&proxy);
    return value;
}
