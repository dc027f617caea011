#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_recallsafe_addon/RecallSafe.h"

/// The recall safe window as the host knows it: whole once made, and bound by SetMemAPI, so that the scene window
/// can take it in as a page.
class RecallSafeIEditorExtensions : public RecallSafe, public TEditorExtensions {
public:
    explicit RecallSafeIEditorExtensions(IGenericEditorPluginInterface* addOn) : TEditorExtensions(addOn) {}

    IMemAPI* memAPI() override { return memApi(); }

    HRESULT SetMemAPI(IMemAPI* memory) override
    {
        if (takeMemAPI(memory)) {
            postInitialize(-1);
            memory->MAPI_bindChannel(this, 0);
        }
        return S_OK;
    }

    // The window keeps nothing in the layout.
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }
};
