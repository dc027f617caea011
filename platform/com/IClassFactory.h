/*
 * Declares the factory interface and the functions that a class library exports.
 */
#pragma once

#include "platform/com/IUnknown.h"

class VX9T_EXPORT IClassFactory : public IUnknown {
public:
    static constexpr GUID iid{0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& interfaceId, void** out) = 0;
    virtual HRESULT LockServer(int lock) = 0;

protected:
    // Not public, so that a factory cannot be deleted through this interface.
    ~IClassFactory() = default;
};

// The exports of a library that serves classes.
extern "C" {
// C linkage leaves the name unmangled, so CoCreateInstance() can look it up as text.
VX9T_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& interfaceId, void** out);
VX9T_EXPORT HRESULT DllCanUnloadNow();
VX9T_EXPORT HRESULT DllRegisterServer();
VX9T_EXPORT HRESULT DllUnregisterServer();
}
