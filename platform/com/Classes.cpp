/*
 * Finds a class's library in the registry, loads it and has the class's factory make the object.
 */
#include "platform/com/Classes.h"

#include "platform/com/ComPtr.h"
#include "platform/com/IClassFactory.h"
#include "platform/system/Registry.h"

#include <QLibrary>

QString StringFromCLSID(const GUID& classId)
{
    // QUuid writes the braces but lower-case digits.
    return classId.toString().toUpper();
}

QString classKey(const GUID& classId)
{
    return Registry::kClassesRoot + QStringLiteral("\\CLSID\\") + StringFromCLSID(classId);
}

QString classServerKey(const GUID& classId)
{
    return classKey(classId) + "\\InprocServer32";
}

HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, const GUID& interfaceId, void** out)
{
    *out = nullptr;
    const QString library = Registry::value(classServerKey(classId), Registry::kDefaultValue).toString();
    if (library.isEmpty())
        return REGDB_E_CLASSNOTREG;
    // Taking the type from the declaration keeps the cast in step with the exported signature.
    const auto getClassObject =
        reinterpret_cast<decltype(&DllGetClassObject)>(QLibrary::resolve(library, "DllGetClassObject"));
    if (!getClassObject)
        return CLASS_E_CLASSNOTAVAILABLE;

    void* factory = nullptr;
    if (const HRESULT result = getClassObject(classId, IClassFactory::iid, &factory); FAILED(result))
        return result;
    // The factory came with a reference, which adopt() takes over without adding one. It is
    // released once CreateInstance() has returned.
    return ComPtr<IClassFactory>::adopt(static_cast<IClassFactory*>(factory))->CreateInstance(outer, interfaceId, out);
}
