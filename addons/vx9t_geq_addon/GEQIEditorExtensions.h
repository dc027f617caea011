#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_geq_addon/GEQ.h"

class TAddOn;

/// The GEQ window. A locked one keeps a unit of its own; the Active Unit window follows the console's selection.
class GEQIEditorExtensions : public GEQ, public TEditorExtensions {
    Q_OBJECT

public:
    GEQIEditorExtensions(bool locked, TAddOn& addOn, QWidget* parent = nullptr, const char* name = nullptr);

    IMemAPI* memAPI() const override { return memApi(); }
    bool isLocked() const override;

    HRESULT SavePrivateData(QVariant* out) override;
    HRESULT RestorePrivateData(const QVariant* in) override;
    HRESULT SetMemAPI(IMemAPI* memory) override;

public slots:
    virtual void handle_linkModeChange(int link);
    /// Makes or breaks the link of this unit's pair.
    virtual void invokePairingDialog();

private:
    TAddOn& m_addOn;
    QPointer<CSimpleNotifier> m_link;
};
