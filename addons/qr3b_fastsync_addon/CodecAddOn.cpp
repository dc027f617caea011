/*
 * Offers a codec through the interface of an editor add-on while reporting no editors. The host
 * gets the object from qr3b_factory() with one reference, counts further ones with AddRef() and
 * Release(), and asks QueryService() for the codec. The object deletes itself when the last
 * reference goes.
 */
#include "addons/qr3b_fastsync_addon/CodecAddOn.h"

#include "addons/qr3b_fastsync_addon/KCodec.h"
#include "interfaces/IEditorExtensions.h"

#include <QKeySequence>
#include <QWidget>

#include <new>

namespace {

/// The library links none of the editor's, so its traces go nowhere.
void trace(const char*, long) {}

} // namespace

CodecAddOn::CodecAddOn()
{
    trace("CodecAddOn::CodecAddOn() Constructor called - useCount: %ld", 1);
}

HRESULT CodecAddOn::QueryInterface(const GUID& interfaceId, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (interfaceId != IUnknown::iid && interfaceId != IGenericEditorPluginInterface::iid)
        return E_NOINTERFACE;
    // The caller receives a reference of its own and has to release it.
    AddRef();
    *out = static_cast<IGenericEditorPluginInterface*>(this);
    return S_OK;
}

uint32_t CodecAddOn::AddRef()
{
    const int32_t count = ++m_references;
    trace("CodecAddOn:: AddRef() yields:%ld", count);
    return uint32_t(count);
}

uint32_t CodecAddOn::Release()
{
    // The new count is kept in a local, because the member no longer exists after the delete
    // below.
    const int32_t count = --m_references;
    trace("CodecAddOn::Release() yields:%ld", count);
    if (count == 0)
        delete this;
    return uint32_t(count);
}

int CodecAddOn::GetEditorCount(HRESULT* err)
{
    setError(err, S_OK);
    return 0;
}

EditorDescriptor* CodecAddOn::GetEditorInfo(int, HRESULT* err)
{
    setError(err, E_FAIL);
    return nullptr;
}

HRESULT CodecAddOn::ReleaseEditorInfo(EditorDescriptor* record)
{
    if (!record)
        return E_FAIL;
    // The record owns its three texts, so they go before it. One that is null needs no check, as
    // delete ignores it.
    delete record->caption;
    delete record->shortcut;
    delete record->menuPath;
    delete record;
    return S_OK;
}

QWidget* CodecAddOn::CreateEditor(int, HRESULT* err)
{
    setError(err, E_FAIL);
    return nullptr;
}

IEditorExtensions* CodecAddOn::GetEditorExtensions(QWidget* window, HRESULT* err)
{
    // A null window, or one without this interface, gives null here.
    auto* extensions = dynamic_cast<IEditorExtensions*>(window);
    setError(err, yesOrNo(extensions));
    return extensions;
}

void* CodecAddOn::QueryService(const QUuid& service)
{
    if (service != FastSyncCodecUuid)
        return nullptr;
    auto* codec = new (std::nothrow) KCodec;
    // The cast comes before the conversion to void*, since the caller can only turn that pointer
    // back into the type it was made from, and a base may lie at another address than the object.
    return codec ? static_cast<KICodec*>(codec) : nullptr;
}

IGenericEditorPluginInterface* qr3b_factory()
{
    // The count starts at 1, so the reference handed out here needs no AddRef().
    IGenericEditorPluginInterface* addOn = new (std::nothrow) CodecAddOn;
    if (addOn)
        addOn->PostConstruct();
    return addOn;
}
