#pragma once

#include "platform/com/IUnknown.h"

/// Where a listener signs up for the calls of one interface.
class VX9T_EXPORT IConnectionPoint : public IUnknown {
public:
    static constexpr GUID iid{0xB196B286, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07};

    /// Holds a reference to `sink` until Unadvise. A cookie is never 0.
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(uint32_t cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

class VX9T_EXPORT IConnectionPointContainer : public IUnknown {
public:
    static constexpr GUID iid{0xB196B284, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07};

    virtual HRESULT FindConnectionPoint(const GUID& interfaceId, IConnectionPoint** out) = 0;

protected:
    ~IConnectionPointContainer() = default;
};
