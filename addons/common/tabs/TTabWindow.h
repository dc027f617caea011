#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/common/tabs/CTabDialog.h"

namespace NSTabCommon {

/// A tab window of the workspace. It keeps its current tab in the layout, and binds nothing: the host binds each
/// page's editor as it opens it.
class TTabWindow : public CTabDialog, public TEditorExtensions {
    Q_OBJECT

public:
    /// The current tab.
    HRESULT SavePrivateData(QVariant* out) override;
    /// Ignores a tab that the window does not have.
    HRESULT RestorePrivateData(const QVariant* in) override;
    HRESULT SetMemAPI(IMemAPI* memory) override;

protected:
    TTabWindow(int pageCount, IGenericEditorPluginInterface* addOn, IClientServices* services, const Look& look,
               const char* name);
};

} // namespace NSTabCommon
