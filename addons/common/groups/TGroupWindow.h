#pragma once

#include "addons/common/TEditorExtensions.h"

/// Not single-instance: each group tab window opens pages of its own, where the host would otherwise hand it those of
/// another, still alive, and take them from that window.
inline constexpr uint16_t kGroupPageFlags = 0;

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
