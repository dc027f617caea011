#pragma once

#include "memapi/CSimpleNotifier.h"

/// Follows the cell at `namedAddress` for `owner`: `report` gets its value on the GUI thread after binding and after
/// every change. `report` is a function or a member function of `owner`, and may ignore the value. The notifier is a
/// child of `owner`, so it goes with it; with a negative `channel` it waits until `owner` is bound.
template <typename Owner, typename Report>
CSimpleNotifier* followCell(Owner* owner, IMemAPI& memory, const QString& namedAddress, int channel, Report report)
{
    auto* notifier = new CSimpleNotifier(owner);
    QObject::connect(notifier, &CSimpleNotifier::valueChanged, owner, std::move(report));
    notifier->setNamedAddress(namedAddress);
    if (channel >= 0)
        memory.MAPI_bindChannel(notifier, channel);
    return notifier;
}
