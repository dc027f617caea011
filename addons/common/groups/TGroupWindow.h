#pragma once

#include "addons/common/TEditorExtensions.h"

/// A group window: its form, bound once to the memory that the host hands it. It keeps nothing in the layout.
template <typename Form>
class TGroupWindow : public Form, public TEditorExtensions {
public:
    explicit TGroupWindow(IGenericEditorPluginInterface* addOn) : TEditorExtensions(addOn) {}

    HRESULT SetMemAPI(IMemAPI* memory) override
    {
        if (takeMemAPI(memory))
            Form::connectTo(*memory);
        return S_OK;
    }

    HRESULT SavePrivateData(QVariant*) override { return E_NOTIMPL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_NOTIMPL; }
};
