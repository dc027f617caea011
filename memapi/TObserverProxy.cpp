#include "memapi/TObserverProxy.h"

#include "memapi/TMemProxyBasic.h"

void TObserverProxy::activate(const uint8_t* data)
{
    emit trigger(data, kValueChanged, 0);
}

bool TObserverProxy::event(QEvent* event)
{
    const auto* cellData = dynamic_cast<TCellDataEvent*>(event);
    if (cellData)
        emit trigger(cellData->bytes.data(), kValueChanged, 0);
    return cellData != nullptr;
}
