/*
 * Finds what feeds an output port, trying the input-side element before the output-side one, and
 * names that source for a value from a port list.
 */
#include "addons/common/OutputPorts.h"

#include "memapi/MemoryAccess.h"

namespace NSPatchCommon {

int portSource(IMemAPI& memory, const PortKind& kind, int port)
{
    for (const int element : {kind.inputSideElement, kind.outputSideElement}) {
        if (element == kNoElement)
            continue;
        // With 16 ports per unit, port 18 is parameter 2 of channel 1.
        const int source =
            memory.MAPI_getValue(element, port % kind.portsPerUnit, port / kind.portsPerUnit, 0, nullptr);
        if (source > 0)
            return source;
    }
    return 0;
}

std::optional<QString> portUser(IMemAPI& memory, std::span<const PortRange> ranges, int value, int textChannel)
{
    for (const auto& [kind, firstValue] : ranges) {
        // With a first value of 57, value 60 is port 3.
        const int port = value - firstValue;
        if (port < 0 || port >= kind.portCount())
            continue;
        if (const int source = portSource(memory, kind, port); source > 0)
            return valueText(memory, kind.sourceTable, source, 0, textChannel);
    }
    return std::nullopt;
}

} // namespace NSPatchCommon
