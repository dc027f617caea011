#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"

QString allKinds(const QString& element, const QString& parameter)
{
    return QStringLiteral("FEkInput%1/%2;18FEkMix%1/%2;08FEkMatrix%1/%2;04FEkStereo%1/%2").arg(element, parameter);
}

QString outputKinds(const QString& element, const QString& parameter)
{
    return QStringLiteral("FEkInput%1;18FEkMix%1/%2;08FEkMatrix%1/%2;04FEkStereo%1/%2").arg(element, parameter);
}

QString eightBandKinds(const QString& parameter)
{
    return QStringLiteral("FEkInputEQ;18FEkMixEQ/%1;08FEkMatrixEQ;04FEkStereoEQ/%1").arg(parameter);
}

IMemAPI::TSingleBaseAddress cellFor(IMemAPI& memory, const QString& namedAddress, int index)
{
    AddressList alternatives;
    memory.MAPI_resolveNamedAddress(&alternatives, namedAddress);
    for (const IMemAPI::TSingleAddress& address : alternatives) {
        if (address.covers(index))
            return {address.element, IMemAPI::TMemChannel(index - address.rangeStart), address.parameter};
    }
    return {};
}
