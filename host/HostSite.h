/*
 * Joins what the component needs from its host in one reference-counted object. The component is
 * given unknown() and can query it for the ports as well. The host's add-on uses the same object
 * as IHostSetup: it hands over the editor's inner interfaces, then reports reopened windows and
 * edits, which go to the callbacks set here.
 */
#pragma once

#include "host/DeskPorts.h"
#include "host/IHostSetup.h"
#include "platform/com/IConnectionPoint.h"

#include <functional>

/// What the host offers to the editor: MIDI ports, notifications for one listener, and its preferences.
class HostSite final : public TComObject<IConnectionPointContainer, IConnectionPoint, IHostSetup> {
public:
    HostSite() : TComObject("HostSite") {}

    HRESULT queryInner(const GUID& interfaceId, void** out) override;

    HRESULT FindConnectionPoint(const GUID& interfaceId, IConnectionPoint** out) override;
    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
    HRESULT Unadvise(uint32_t cookie) override;

    GUID deskPort(bool output) const override { return output ? DeskPorts::kOutput : DeskPorts::kInput; }
    void introduceEditor(IMemAPI* memory, IClientServices* services) override;
    void windowsReopened() override;
    void documentMadeDirty() override;
    // Null to stop listening.
    void onWindowsReopened(std::function<void()> listener) { m_windowsReopened = std::move(listener); }
    // There is one slot, so a new listener replaces the one before it.
    void onDocumentMadeDirty(std::function<void()> listener) { m_documentMadeDirty = std::move(listener); }

    // More than one base leads to IUnknown, so the cast names the one to go through.
    IUnknown* unknown() { return static_cast<IConnectionPointContainer*>(this); }
    DeskPorts& ports() const { return *m_ports; }
    /// Null without a listener.
    IMPNotificationSink* listener() const { return m_listener.get(); }
    // Null unless the host's own add-on is loaded.
    IMemAPI* editorMemory() const { return m_editorMemory; }
    IClientServices* editorServices() const { return m_editorServices; }

private:
    const ComPtr<DeskPorts> m_ports = ComPtr<DeskPorts>::adopt(new DeskPorts);
    ComPtr<IMPNotificationSink> m_listener;
    // Held without a reference, like the services: the add-on sets both in Initialise and nulls
    // them in its destructor.
    IMemAPI* m_editorMemory = nullptr;
    IClientServices* m_editorServices = nullptr;
    std::function<void()> m_windowsReopened;
    std::function<void()> m_documentMadeDirty;
};
