/*
 * Provides the entry points that COM calls: class factories for the component and its page, the
 * unload check, and the registry entries. Registration writes both classes before the plug-in key
 * that names the component, and removal starts with that key.
 */
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/CompIPropertyPage.h"
#include "genericeditor/TClassFactory.h"
#include "platform/com/Classes.h"
#include "platform/system/Registry.h"
#include "utilities/Files.h"

namespace {

using CompIMPInitialiseFactory = TClassFactory<CompIMPInitialise>;
using CompIPropertyPageFactory = TClassFactory<CompIPropertyPage>;

constexpr uint32_t kEditorPluginType = 0x1802;

QString pluginKey()
{
    return QStringList{Registry::kLocalMachine, kPluginsKey, StringFromCLSID(Module::kComponentClass)}.join('\\');
}

// The class id leads to the name and, under its server key, to this library's path and threading
// model. The first write that fails ends the chain.
bool registerClass(const GUID& classId, const QString& name, const QString& threadingModel)
{
    const QString library = NS_Utilities::moduleLocation(Module::handle());
    return Registry::setValue(classKey(classId), Registry::kDefaultValue, name) &&
           Registry::setValue(classServerKey(classId), Registry::kDefaultValue, library) &&
           Registry::setValue(classServerKey(classId), "ThreadingModel", threadingModel);
}

} // namespace

HRESULT DllGetClassObject(const GUID& classId, const GUID& interfaceId, void** out)
{
    // The nothrow form yields null when memory is short, so no exception crosses the COM boundary
    // here.
    if (classId == Module::kComponentClass)
        return handOut(new (std::nothrow) CompIMPInitialiseFactory, interfaceId, out);
    if (classId == Module::kPageClass)
        return handOut(new (std::nothrow) CompIPropertyPageFactory, interfaceId, out);
    // COM expects a null result pointer whenever a call for an interface fails.
    if (out)
        *out = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT DllCanUnloadNow()
{
    if (Module::isInUse())
        return S_FALSE;
    comTrace("Unloading Component DLL\n");
    return S_OK;
}

HRESULT DllRegisterServer()
{
    // "Both" lets COM create the component directly in either kind of apartment, while "Apartment"
    // ties the page to a single-threaded one.
    const bool registered = registerClass(Module::kComponentClass, "VX9T Editor", "Both") &&
                            registerClass(Module::kPageClass, "Property Page for VX9T", "Apartment") &&
                            Registry::setValue(pluginKey(), "TK2_KEY_TYPE", kEditorPluginType) &&
                            Registry::setValue(pluginKey(), "TK2_KEY_PLUGIN_NAME", Module::kProductName);
    return registered ? S_OK : SELFREG_E_CLASS;
}

HRESULT DllUnregisterServer()
{
    const bool removed = Registry::deleteTree(pluginKey()) && Registry::deleteTree(classKey(Module::kComponentClass)) &&
                         Registry::deleteTree(classKey(Module::kPageClass));
    return removed ? S_OK : SELFREG_E_CLASS;
}
