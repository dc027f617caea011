/*
 * Creates COM objects of one class on request and passes server locks on to the module. The class
 * supplies kClassName and a constructor that takes the outer object.
 */
#pragma once

#include "genericeditor/Module.h"
#include "platform/com/ComPtr.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/TComObject.h"

#include <new>

/// Asks a new object for an interface, and gives up the reference that it was constructed with.
inline HRESULT handOut(IUnknown* newObject, const GUID& interfaceId, void** out)
{
    // The temporary pointer drops the first reference once the query is done: if the interface is
    // refused, the object goes with it, otherwise the caller's reference keeps it.
    return newObject ? ComPtr<IUnknown>::adopt(newObject)->QueryInterface(interfaceId, out) : E_OUTOFMEMORY;
}

template <typename Class>
class TClassFactory final : public TComObject<IClassFactory> {
public:
    TClassFactory() : TComObject("TClassFactory") { comTrace("%s : Constructing Class Factory", Class::kClassName); }

    HRESULT CreateInstance(IUnknown* outer, const GUID& interfaceId, void** out) override
    {
        // A failed allocation gives null here, which handOut turns into E_OUTOFMEMORY.
        auto* object = new (std::nothrow) Class(outer);
        if (object)
            comTrace("%s : Created Instance", Class::kClassName);
        return handOut(object, interfaceId, out);
    }

    HRESULT LockServer(int lock) override
    {
        Module::lock(lock == 1);
        return S_OK;
    }

private:
    ~TClassFactory() override { comTrace("%s : Destroying Class Factory", Class::kClassName); }
};
