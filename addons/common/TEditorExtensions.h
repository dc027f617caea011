#pragma once

#include "interfaces/IEditorExtensions.h"

/// The part of IEditorExtensions that all editor windows share. A window derives from its form and from this, and
/// adds SetMemAPI and its private data.
class TEditorExtensions : public IEditorExtensions {
public:
    HRESULT Execute() override { return E_NOTIMPL; }

    HRESULT GetAddOn(IGenericEditorPluginInterface** out) override
    {
        if (out)
            *out = m_addOn;
        return yesOrNo(out && m_addOn);
    }

    /// Null until SetMemAPI.
    IMemAPI* memApi() const { return m_memApi; }

protected:
    /// Takes no reference: windows go before their add-ons do.
    explicit TEditorExtensions(IGenericEditorPluginInterface* addOn) : m_addOn(addOn) {}
    ~TEditorExtensions() = default;

    /// For SetMemAPI: keeps the memory, and tells whether it is a new one that the window must bind to.
    bool takeMemAPI(IMemAPI* memory)
    {
        const bool isNew = memory && memory != m_memApi;
        m_memApi = memory;
        return isNew;
    }

private:
    IMemAPI* m_memApi = nullptr;
    IGenericEditorPluginInterface* const m_addOn;
};
