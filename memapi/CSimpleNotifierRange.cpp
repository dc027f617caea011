#include "memapi/CSimpleNotifierRange.h"

void CSimpleNotifierRange::connectMemAPI()
{
    if (!isBound())
        return;
    for (int offset = m_channelCount - 1; offset >= 0; --offset)
        observe({element, IMemAPI::TMemChannel(channel + offset), parameter});
}
