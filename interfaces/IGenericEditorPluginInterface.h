#pragma once

#include "interfaces/EditorDescriptor.h"
#include "platform/com/IUnknown.h"

class IClientServices;
class IEditorExtensions;
class IMemAPI;
class QWidget;

/// What IGenericEditorPluginInterface::Notify reports.
enum AddOnEvent : int { kMenusBuilt = 0, kPageRemoved = 1, kWindowsReopened = 2 };

class VX9T_EXPORT IGenericEditorPluginInterfaceBase : public IUnknown {
protected:
    ~IGenericEditorPluginInterfaceBase() = default;
};

/// An add-on: a library in the plug-in folder that offers editor windows. Its entries are numbered from 1. The order
/// of the operations is fixed, and every `err` may be null.
class VX9T_EXPORT IGenericEditorPluginInterface : public IGenericEditorPluginInterfaceBase {
public:
    static constexpr GUID iid{0x6E5CB24E, 0xA0BB, 0x400D, 0x9B, 0x75, 0x04, 0x23, 0x34, 0xA0, 0xC7, 0x6A};

    /// Called once, on the host's thread. Both objects outlive the add-on's windows.
    virtual HRESULT Initialise(IMemAPI* memory, IClientServices* services) = 0;
    virtual HRESULT PostConstruct() = 0;
    /// `event` is an AddOnEvent.
    virtual HRESULT Notify(int event) = 0;

    virtual int GetEditorCount(HRESULT* err) = 0;
    /// Null when there is no such entry. Every record goes back through ReleaseEditorInfo exactly once.
    virtual EditorDescriptor* GetEditorInfo(int index, HRESULT* err) = 0;
    /// The entry as the menus, saved layouts and requests made with Control held see it.
    virtual EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) = 0;
    virtual HRESULT ReleaseEditorInfo(EditorDescriptor* record) = 0;

    /// A new window without parent, or null.
    virtual QWidget* CreateEditor(int index, HRESULT* err) = 0;
    virtual IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) = 0;
    /// Called after every request that ends with a window, new or not.
    virtual HRESULT SelectEditorItem(QWidget* window, int item) = 0;
    /// An object whose reference is the caller's, or null.
    virtual void* QueryService(const QUuid& service) = 0;

protected:
    virtual ~IGenericEditorPluginInterface() = default;
};

/// The one export of an add-on library: a new add-on with one reference, or null.
extern "C" VX9T_EXPORT IGenericEditorPluginInterface* vx9t_factory();
