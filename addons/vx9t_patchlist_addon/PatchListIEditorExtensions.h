#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_patchlist_addon/PatchList.h"

/// The patch list as an editor window: its rows follow the console from SetMemAPI on.
class PatchListIEditorExtensions : public PatchList, public TEditorExtensions {
    Q_OBJECT

public:
    explicit PatchListIEditorExtensions(IGenericEditorPluginInterface* addOn);

    IMemAPI* memAPI() const override { return memApi(); }

    HRESULT SetMemAPI(IMemAPI* memApi) override;
    // The window keeps nothing in the layout.
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }

public slots:
    void postInitialize() override;

private:
    void removeInputEntries();
    void connectOutputRow(int index);
};
