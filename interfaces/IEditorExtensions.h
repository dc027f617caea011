#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

class IGenericEditorPluginInterface;
class IMemAPI;
class QVariant;

/// What a window adds to the saved layout beside its place.
class VX9T_EXPORT IPersistPrivateData {
public:
    virtual HRESULT SavePrivateData(QVariant* out) = 0;
    virtual HRESULT RestorePrivateData(const QVariant* in) = 0;

protected:
    ~IPersistPrivateData() = default;
};

class VX9T_EXPORT IEditorExtensionsBase {
public:
    /// The first call that a new window gets. It does not come again.
    virtual HRESULT SetMemAPI(IMemAPI* memory) = 0;
    /// Runs a window that stays outside the workspace, such as a dialog.
    virtual HRESULT Execute() = 0;
    virtual HRESULT GetAddOn(IGenericEditorPluginInterface** out) = 0;

protected:
    ~IEditorExtensionsBase() = default;
};

/// Every editor window implements this beside its widget class.
class VX9T_EXPORT IEditorExtensions : public IEditorExtensionsBase, public IPersistPrivateData {
protected:
    ~IEditorExtensions() = default;
};
