/*
 * Answers the editor's interface queries, keeps its single notification sink, and passes its
 * reports on to the callbacks that the host has set.
 */
#include "host/HostSite.h"

namespace {
constexpr uint32_t kOnlyCookie = 1;
}

HRESULT HostSite::queryInner(const GUID& interfaceId, void** out)
{
    // An interface that the site itself lacks is looked up on the ports, so one pointer leads to
    // both.
    return TComObject::queryInner(interfaceId, out) == S_OK ? S_OK : m_ports->QueryInterface(interfaceId, out);
}

HRESULT HostSite::FindConnectionPoint(const GUID& interfaceId, IConnectionPoint** out)
{
    *out = interfaceId == IMPNotificationSink::iid ? ComPtr<IConnectionPoint>(this).detach() : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

HRESULT HostSite::Advise(IUnknown* sink, uint32_t* cookie)
{
    if (m_listener)
        return E_FAIL;
    // A sink without IMPNotificationSink leaves the listener null, so the place stays free for a
    // later Advise.
    m_listener = ComPtr<IMPNotificationSink>::query(sink);
    *cookie = kOnlyCookie;
    return m_listener ? S_OK : E_NOINTERFACE;
}

HRESULT HostSite::Unadvise(uint32_t cookie)
{
    if (cookie != kOnlyCookie || !m_listener)
        return E_INVALIDARG;
    m_listener.reset();
    return S_OK;
}

void HostSite::introduceEditor(IMemAPI* memory, IClientServices* services)
{
    m_editorMemory = memory;
    m_editorServices = services;
}

void HostSite::windowsReopened()
{
    if (m_windowsReopened)
        m_windowsReopened();
}

void HostSite::documentMadeDirty()
{
    if (m_documentMadeDirty)
        m_documentMadeDirty();
}
