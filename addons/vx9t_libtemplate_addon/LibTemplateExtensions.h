#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_libtemplate_addon/CLibTemplate.h"

/// A library window of the add-on. It repaints INTERNAL DATA after the console's entries change, once a burst.
class LibTemplateExtensions : public CLibTemplate, public TEditorExtensions {
    Q_OBJECT
    /// Change signals since the last repaint.
    Q_PROPERTY(int pendingRepaints READ pendingRepaints)

public:
    LibTemplateExtensions(IGenericEditorPluginInterface* addOn, const char* name);

    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }

    int pendingRepaints() const { return m_pendingRepaints; }

public slots:
    void handle_libAttrChanged(int libKind, int libIndex, int ch);
    void handle_updateProtectMark(int);
    void post_triggerUpdate();

private:
    int m_pendingRepaints = 0;
};
