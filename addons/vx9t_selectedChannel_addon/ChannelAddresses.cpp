/*
 * Builds address strings that carry one alternative per kind of channel, and turns such a string
 * plus an overall channel index into the one memory cell it stands for.
 */
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"

QString allKinds(const QString& element, const QString& parameter)
{
    const QString cell = element + '/' + parameter;
    return Channels::byPart({"kInput" + cell, "kMix" + cell, "kMatrix" + cell, "kStereo" + cell});
}

QString outputKinds(const QString& element, const QString& parameter)
{
    const QString cell = element + '/' + parameter;
    return Channels::byPart({"kInput" + element, "kMix" + cell, "kMatrix" + cell, "kStereo" + cell});
}

QString eightBandKinds(const QString& parameter)
{
    return Channels::byPart({"kInputEQ", "kMixEQ/" + parameter, "kMatrixEQ", "kStereoEQ/" + parameter});
}

IMemAPI::TSingleBaseAddress cellFor(IMemAPI& memory, const QString& namedAddress, int index)
{
    AddressList alternatives;
    memory.MAPI_resolveNamedAddress(&alternatives, namedAddress);
    for (const IMemAPI::TSingleAddress& address : alternatives) {
        // Channels count from 0 within their element: in a range that started at 56, index 58
        // would become channel 2. The first alternative that covers the index wins.
        if (address.covers(index))
            return {address.element, IMemAPI::TMemChannel(index - address.rangeStart), address.parameter};
    }
    return {};
}
