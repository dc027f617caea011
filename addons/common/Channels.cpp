#include "addons/common/Channels.h"

namespace Channels {

QString byPart(std::initializer_list<QString> alternatives)
{
    QString address;
    for (size_t index = 0; const QString& alternative : alternatives) {
        if (index == kParts.size())
            break;
        // The first alternative takes as many channels as its element has; each further one says how many.
        if (index > 0)
            address += ';' + QString::asprintf("%02X", kParts[index].count);
        address += kBoundField + alternative;
        ++index;
    }
    return address;
}

} // namespace Channels
