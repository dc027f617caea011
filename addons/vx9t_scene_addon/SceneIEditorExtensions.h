#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_scene_addon/Scene.h"

class TAddOn;

/// The scene window as the host knows it.
class SceneIEditorExtensions : public Scene, public TEditorExtensions {
public:
    /// `startPage` is the page that the window shows once it is bound.
    SceneIEditorExtensions(TAddOn& addOn, int startPage);

    int startPage() override { return m_startPage; }
    IMemAPI* memAPI() override { return memApi(); }
    HRESULT openPageEditor(const QUuid& addOnId, int index, QWidget** out) override;

    HRESULT SetMemAPI(IMemAPI* memory) override;
    /// The current page.
    HRESULT SavePrivateData(QVariant* out) override;
    /// Changes to the saved page as a click on its tab would.
    HRESULT RestorePrivateData(const QVariant* in) override;

private:
    TAddOn& m_addOn;
    const int m_startPage;
};
