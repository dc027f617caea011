#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_libtemplate_addon/CEventTemplate.h"

/// The event list of the add-on. It repaints at every change of the console's entries, since titles show in it.
class EventTemplateExtensions : public CEventTemplate, public TEditorExtensions {
    Q_OBJECT

public:
    EventTemplateExtensions(IGenericEditorPluginInterface* addOn, const char* name);

    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }

public slots:
    void handle_libAttrChanged(int libKind, int libIndex, int ch);
};
