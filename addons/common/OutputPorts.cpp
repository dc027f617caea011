#include "addons/common/OutputPorts.h"

#include "memapi/MemoryAccess.h"

namespace NSPatchCommon {

QString portUser(IMemAPI& memory, std::span<const PortRange> ranges, int value)
{
    for (const auto& [kind, firstValue] : ranges) {
        const int port = value - firstValue;
        if (port < 0 || port >= kind.portCount())
            continue;
        for (const int element : {kind.inputSideElement, kind.outputSideElement}) {
            const int source =
                memory.MAPI_getValue(element, port % kind.portsPerUnit, port / kind.portsPerUnit, 0, nullptr);
            if (source <= 0)
                continue;
            const QString name = valueText(memory, kind.sourceTable, source);
            return name.isEmpty() ? QStringLiteral("NONE") : name;
        }
    }
    return {};
}

} // namespace NSPatchCommon
