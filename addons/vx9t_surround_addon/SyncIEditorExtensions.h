#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_surround_addon/Sync.h"

/// The Sync window: the panel, bound to the online state and the last scene of the console.
class SyncIEditorExtensions : public Sync, public TEditorExtensions {
    Q_OBJECT

public:
    explicit SyncIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent = nullptr,
                                   const char* name = nullptr, Qt::WindowFlags flags = {});

    IMemAPI* memApi() const override { return TEditorExtensions::memApi(); }

    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }
    HRESULT SetMemAPI(IMemAPI* memory) override;

public slots:
    /// Shows the last scene, and a dot after it while a library is edited.
    void handleSceneChange(int);
    void doReSync() override;
};
