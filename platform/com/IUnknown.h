#pragma once

#include "platform/Export.h"
#include "platform/com/Guid.h"
#include "platform/com/Result.h"

/// The root of every counted interface. Each interface names its own identifier `iid`.
class VX9T_EXPORT IUnknown {
public:
    static constexpr GUID iid{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    virtual HRESULT QueryInterface(const GUID& interfaceId, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};
