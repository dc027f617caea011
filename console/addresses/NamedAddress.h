#pragma once

#include "memapi/IMemAPI.h"

#include <QVarLengthArray>

namespace Console {

/// A parsed named address. What cannot be read or is not in the catalogue stays unresolved.
///
///     address     = alternative { ";" count alternative } [ ";" ]
///     alternative = field [ element [ "/" [ [ "@" | "#" ] parameter ] ] ]
class NamedAddress {
public:
    explicit NamedAddress(QStringView text);

    /// One entry for each alternative. A placeholder gives channel 0.
    AddressList alternatives() const;
    /// The cell that a proxy bound to `channel` stands for, which is not valid when there is none.
    IMemAPI::TSingleAddress boundTo(int channel) const;

private:
    struct Alternative {
        IMemAPI::TSingleAddress address;
        int field = -1;
        bool namesParameter = false;
        bool addsChannelToParameter = false;
    };

    static Alternative parseAlternative(QStringView text);

    QVarLengthArray<Alternative, 4> m_alternatives;
};

/// Fills in the entries whose names are known. True when all are.
bool resolveAddressTable(AddressTableEntry* table);

} // namespace Console
