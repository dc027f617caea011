/*
 * Copies text into COM task memory and creates COM objects, reporting failure as null.
 */
#include "utilities/ComHelpers.h"

#include "platform/com/Classes.h"
#include "platform/com/TaskMemory.h"

#include <algorithm>

char16_t* CreateOLEString(const QString& text)
{
    // The terminator is copied too: "ab" takes 3 units, 6 bytes.
    const qsizetype withTerminator = text.size() + 1;
    auto* copy = static_cast<char16_t*>(CoTaskMemAlloc(withTerminator * sizeof(char16_t)));
    if (copy)
        std::copy_n(text.utf16(), withTerminator, copy);
    return copy;
}

char16_t* CreateOLEString(const char16_t* text)
{
    // A view of a null pointer is empty, so null yields a lone terminator, not null.
    return CreateOLEString(QStringView(text).toString());
}

IUnknown* CreateIUnknown(const GUID& interfaceId, const GUID& classId)
{
    void* object = nullptr;
    return SUCCEEDED(CoCreateInstance(classId, nullptr, interfaceId, &object)) ? static_cast<IUnknown*>(object)
                                                                               : nullptr;
}
