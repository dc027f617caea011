#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"

#include <atomic>

/// The add-on of the second console family that offers the fast synchronisation's codec, and no editor.
class CodecAddOn : public IGenericEditorPluginInterface {
public:
    CodecAddOn();

    HRESULT QueryInterface(const GUID& interfaceId, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    HRESULT Initialise(IMemAPI*, IClientServices*) override { return S_OK; }
    HRESULT PostConstruct() override { return S_OK; }
    HRESULT Notify(int) override { return S_OK; }
    int GetEditorCount(HRESULT* err) override;
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override;
    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override { return GetEditorInfo(index, err); }
    HRESULT ReleaseEditorInfo(EditorDescriptor* record) override;
    QWidget* CreateEditor(int index, HRESULT* err) override;
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override;
    HRESULT SelectEditorItem(QWidget*, int) override { return E_NOTIMPL; }
    /// A new codec for FastSyncCodecUuid.
    void* QueryService(const QUuid& service) override;

private:
    std::atomic<int32_t> m_references = 1;
};

/// The export by which a host of the second family finds the add-on: a new one with one reference, or null.
extern "C" VX9T_EXPORT IGenericEditorPluginInterface* qr3b_factory();
