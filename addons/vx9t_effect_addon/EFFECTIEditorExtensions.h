#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_effect_addon/EFFECT.h"

/// The rack's window on an effect unit: the rack follows the unit that the console selects, a locked window keeps
/// the unit that it was opened for, in a show too.
class EFFECTIEditorExtensions : public EFFECT, public TEditorExtensions {
    Q_OBJECT

public:
    EFFECTIEditorExtensions(bool locked, IGenericEditorPluginInterface* addOn, QWidget* parent = nullptr);

    IMemAPI* memAPI() const override { return memApi(); }
    bool isLocked() const override { return m_locked; }

    HRESULT SavePrivateData(QVariant* out) override;
    HRESULT RestorePrivateData(const QVariant* in) override;
    HRESULT SetMemAPI(IMemAPI* memory) override;

private:
    const bool m_locked;
};
