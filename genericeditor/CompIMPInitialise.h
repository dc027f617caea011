#pragma once

#include "genericeditor/TAddOnDescriptor.h"
#include "platform/com/TComObject.h"
#include "platform/system/Process.h"
#include "platform/trellisk/Plugin.h"

#include <QPointer>
#include <QRecursiveMutex>
#include <QSize>

#include <future>
#include <memory>

class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class CUserInterfaceServer;
class EditorIPrefsQuery;
class QMdiArea;
class TInputOutput;

/// The editor as the host sees it, and the owner of all its parts.
///
/// The host may call on any thread. The component mutex comes before the memory lock: whoever holds the memory lock
/// must not wait for the mutex. Neither is held while a dialog waits for the user.
class CompIMPInitialise final : public TComObject<IMPInitialise> {
public:
    static constexpr char kClassName[] = "CompIMPInitialise";

    explicit CompIMPInitialise(IUnknown* outer);

    HRESULT queryInner(const GUID& interfaceId, void** out) override;
    HRESULT Initialise(IUnknown* site, IUnknown* hostObject, void*, void*, uint32_t* flags) override;
    HRESULT Terminate() override;

    /// Expires when disposal begins.
    std::weak_ptr<CompIMPInitialise> weakRef() const { return m_self; }
    /// Null until the first Initialise.
    IMemAPI* memory() const { return m_memory; }
    bool isClosingDown() const;
    ComPtr<IUnknown> hostSite();
    EditorIPrefsQuery& preferences() const { return *m_preferences; }
    CUserInterfaceServer& server() const { return *m_server; }
    /// In load order. The list is fixed from construction to disposal.
    std::vector<TAddOnDescriptor>& addOns() { return m_addOns; }
    QSize pageSize() const { return m_pageSize; }
    void setPageSize(QSize size) { m_pageSize = size; }

    /// Only the first call that finds the memory does anything.
    void initialiseAddOns(CUserInterfaceServer* server);
    void notifyAddOns(AddOnEvent event);
    void buildMenus(CUserInterfaceServer* server);
    /// Opens that entry of the add-ons with that identifier; a null identifier opens every default editor.
    void openEditors(int modifiers, bool show, const QUuid& addOnId, int index, QWidget** out,
                     CUserInterfaceServer* server, const QRect* geometry);
    /// The workspace, made on first use and moved into `parent`. A null parent parks it with its windows.
    QMdiArea* workspace(QWidget* parent);

    void refreshMidiPorts();
    /// Finds the selected ports again after the host's MIDI setup has changed. False when there is no port proxy.
    bool reselectMidiPorts();
    /// Has the first port proxy select the ports that the preferences name.
    void selectPreferredPorts();

    void setDocumentDirty(bool dirty);
    bool documentDirty();

    /// Takes the component apart on the GUI thread, once no dialog is open and no request is under way.
    void dispose();
    /// Deletes the component, once the call that took it apart has left the stack.
    void destroy();

private:
    struct ReleaseInner {
        void operator()(auto* subObject) const { subObject->releaseInner(); }
    };
    template <typename SubObject>
    using Part = std::unique_ptr<SubObject, ReleaseInner>;

    static constexpr QSize kFirstPageSize{996, 716};

    ~CompIMPInitialise() override;
    void finalRelease() override;

    HRESULT start(IUnknown* hostObject);
    void createPortProxies(IUnknown* hostObject);
    void deletePortProxies();
    /// Null past the last one. Use it under the component mutex.
    TInputOutput* portProxy(size_t index);
    bool mustWaitToDispose();

    QRecursiveMutex m_mutex;
    std::shared_ptr<CompIMPInitialise> m_self;
    std::unique_ptr<EditorIPrefsQuery> m_preferences;
    std::unique_ptr<CUserInterfaceServer> m_server;
    std::vector<TAddOnDescriptor> m_addOns;
    bool m_addOnsInitialised = false;
    ComPtr<IUnknown> m_console;
    /// Holds a reference.
    std::atomic<IMemAPI*> m_memory = nullptr;

    Part<CompIMPNotificationSink> m_notificationSink;
    Part<CompISpecifyPropertyPages> m_propertyPages;
    Part<CompIMPEventFilter> m_eventFilter;
    Part<CompIPersistStream> m_persistStream;
    Part<CompIMPServices> m_services;

    ComPtr<IUnknown> m_site;
    std::atomic<uint32_t> m_cookie = 0;
    std::vector<std::unique_ptr<TInputOutput>> m_portProxies;

    QPointer<QMdiArea> m_workspace;
    std::atomic<QSize> m_pageSize = kFirstPageSize;

    std::atomic<bool> m_released = false;
    bool m_dialogWasOpen = false;
    std::optional<TTimeCriticalScope> m_disposalPriority;
    std::promise<void> m_destroyed;
};
