/*
 * Names the one property page class in an array from CoTaskMemAlloc, which the caller must free.
 */
#include "genericeditor/CompISpecifyPropertyPages.h"

#include "genericeditor/Module.h"
#include "platform/com/TaskMemory.h"

HRESULT CompISpecifyPropertyPages::GetPages(CAUUID* pages)
{
    void* storage = pages ? CoTaskMemAlloc(sizeof(GUID)) : nullptr;
    if (!storage)
        return E_OUTOFMEMORY;
    *pages = {1, new (storage) GUID(Module::kPageClass)};
    return S_OK;
}
