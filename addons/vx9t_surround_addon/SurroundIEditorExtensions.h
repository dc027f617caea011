#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_surround_addon/Surround.h"

/// The Surround editor window. It keeps nothing in a show: it always shows the console's selected input.
class SurroundIEditorExtensions : public Surround, public TEditorExtensions {
    Q_OBJECT

public:
    explicit SurroundIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent = nullptr,
                                       const char* name = nullptr, Qt::WindowFlags flags = {});

    IMemAPI* memApi() const override { return TEditorExtensions::memApi(); }

    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }
    HRESULT SetMemAPI(IMemAPI* memory) override;

public slots:
    /// Asks to make or break the pair of the selected input channel.
    void invokePairingDialog();
};
