#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/common/tabs/CTabDialog.h"

/// The meter window: the four meter pages on tabs, each loaded on its first showing.
class MeterIEditorExtensions : public NSTabCommon::CTabDialog, public TEditorExtensions {
    Q_OBJECT

public:
    MeterIEditorExtensions(IGenericEditorPluginInterface* addOn, IClientServices* services);

    /// The current tab.
    HRESULT SavePrivateData(QVariant* out) override;
    /// Ignores a tab that does not exist.
    HRESULT RestorePrivateData(const QVariant* in) override;
    /// The pages bind themselves, as the host opens them.
    HRESULT SetMemAPI(IMemAPI* memory) override;
};
