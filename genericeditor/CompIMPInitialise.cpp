/*
 * Builds the component's parts and sets up and ends its connection to the host. Initialise stores
 * the site, and start obtains the memory interface once, creates the MIDI port proxies and
 * initialises the add-ons. Terminate gives up the site and the ports but keeps memory and add-ons,
 * so a later Initialise only needs new ports. The remaining methods give the other parts the
 * workspace, menus, editors and the document's dirty flag. Several of them call one another with
 * the component mutex held, which therefore has to be recursive.
 */
#include "genericeditor/CompIMPInitialise.h"

#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPEventFilter.h"
#include "genericeditor/CompIMPNotificationSink.h"
#include "genericeditor/CompIMPServices.h"
#include "genericeditor/CompIPersistStream.h"
#include "genericeditor/CompISpecifyPropertyPages.h"
#include "genericeditor/EditorIPrefsQuery.h"
#include "genericeditor/Module.h"
#include "genericeditor/TBurstRepainter.h"
#include "genericeditor/TInputOutput.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/IConnectionPoint.h"
#include "utilities/Settings.h"
#include "utilities/TDocuSaveLoad.h"
#include "utilities/Threads.h"

#include <QMdiArea>

namespace {

ComPtr<IConnectionPoint> notificationPoint(IUnknown* site)
{
    IConnectionPoint* point = nullptr;
    const auto container = ComPtr<IConnectionPointContainer>::query(site);
    if (!container || FAILED(container->FindConnectionPoint(IMPNotificationSink::iid, &point)))
        return {};
    // FindConnectionPoint hands over a reference that is counted already, so it is adopted and not
    // counted again.
    return ComPtr<IConnectionPoint>::adopt(point);
}

NS_Utilities::TDocuSaveLoad* documentOf(IMemAPI* memory)
{
    // Null as well when the object behind the memory is no TDocuSaveLoad; setting the dirty flag
    // then does nothing, and it reads as false.
    return memory ? dynamic_cast<NS_Utilities::TDocuSaveLoad*>(memory->MAPI_qself()) : nullptr;
}

} // namespace

// m_self has a deleter that does nothing: it does not own the component and serves only to hand
// out weak references.
CompIMPInitialise::CompIMPInitialise(IUnknown* outer)
    : TComObject(kClassName, outer), m_self(this, [](CompIMPInitialise*) {})
{
    Module::objectCreated();
    m_preferences = std::make_unique<EditorIPrefsQuery>(*this);
    m_server = std::make_unique<CUserInterfaceServer>(*this);
    m_addOns = loadAddOns(Module::folder().filePath("Plugins"));
    // Only the console object is made here. Its memory interface is asked for in start, so
    // memory() is still null while the parts below are constructed.
    m_console = ComPtr<IUnknown>::adopt(MemAPI_Factory());

    m_notificationSink.reset(new CompIMPNotificationSink(*this));
    m_propertyPages.reset(new CompISpecifyPropertyPages(*this));
    m_eventFilter.reset(new CompIMPEventFilter(*this));
    m_persistStream.reset(new CompIPersistStream(*this));
    m_services.reset(new CompIMPServices(*this));
}

CompIMPInitialise::~CompIMPInitialise() = default;

HRESULT CompIMPInitialise::queryInner(const GUID& interfaceId, void** out)
{
    // The fold stops at the first part that answers, so for an interface known to two parts the
    // order of the list decides.
    const auto answers = [&](auto&... parts) { return ((parts->queryInner(interfaceId, out) == S_OK) || ...); };
    if (TComObject::queryInner(interfaceId, out) == S_OK ||
        answers(m_services, m_eventFilter, m_persistStream, m_notificationSink, m_propertyPages))
        return S_OK;
    return E_NOINTERFACE;
}

HRESULT CompIMPInitialise::Initialise(IUnknown* site, IUnknown* hostObject, void*, void*, uint32_t* flags)
{
    if (!site || !flags)
        return E_INVALIDARG;
    *flags &= kLiveInputFlag;

    QMutexLocker locker(&m_mutex);
    // An Initialise without a Terminate before it first drops the old site with its subscription
    // and ports. Terminate locks the mutex again on this same thread.
    if (m_site)
        Terminate();
    m_site = ComPtr(site);
    const HRESULT result = start(hostObject);
    // Advise calls into the host, which may call back on another thread, so the mutex must be free
    // by then.
    locker.unlock();

    uint32_t cookie = 0;
    // A failed subscription does not change the result; the cookie stays 0 and Terminate skips the
    // Unadvise.
    if (const auto point = notificationPoint(site); point && SUCCEEDED(point->Advise(this, &cookie)))
        m_cookie = cookie;
    return result;
}

HRESULT CompIMPInitialise::start(IUnknown* hostObject)
{
    // On a later Initialise the memory, the preferences and the add-ons are still in place, and
    // only the ports are made anew.
    if (m_memory) {
        createPortProxies(hostObject);
        selectPreferredPorts();
        return S_OK;
    }

    void* found = nullptr;
    const HRESULT result = m_console ? m_console->QueryInterface(IMemAPI::iid, &found) : E_UNEXPECTED;
    if (!found)
        return result;
    m_memory = static_cast<IMemAPI*>(found);

    // Before the ports: the memory interface takes the MIDI channel of the console link from the preferences when
    // a port is associated with it.
    const bool withPorts = memory()->MAPI_proxiesNeeded() > 0;
    if (withPorts) {
        QSettings settings = NS_Utilities::preferenceSettings();
        m_preferences->LoadPreferences(settings);
    }
    createPortProxies(hostObject);
    if (withPorts && memory()->MAPI_ioProxy(0))
        selectPreferredPorts();
    // Comes after the ports and before the add-ons: it clears a flag set by the steps above, but
    // not one set by an add-on's own initialisation.
    setDocumentDirty(false);
    initialiseAddOns(m_server.get());
    return S_OK;
}

HRESULT CompIMPInitialise::Terminate()
{
    // The site is needed for the Unadvise, so it is read here and reset only at the end. The
    // exchange lets just one caller see the cookie, so two calls cannot both unsubscribe.
    const auto point = notificationPoint(hostSite().get());
    if (const uint32_t cookie = m_cookie.exchange(0); point && cookie != 0)
        point->Unadvise(cookie);
    deletePortProxies();
    const QMutexLocker locker(&m_mutex);
    m_site.reset();
    return S_OK;
}

bool CompIMPInitialise::isClosingDown() const
{
    return memory() && memory()->MAPI_closingDown(false) == S_OK;
}

ComPtr<IUnknown> CompIMPInitialise::hostSite()
{
    const QMutexLocker locker(&m_mutex);
    // The copy is counted under the mutex, so the caller's site stays valid even if Terminate
    // resets the member right after.
    return m_site;
}

void CompIMPInitialise::initialiseAddOns(CUserInterfaceServer* server)
{
    const QMutexLocker locker(&m_mutex);
    // The memory is tested first: a call that comes too early leaves the flag unset, and a later
    // one can still do the work.
    if (!memory() || std::exchange(m_addOnsInitialised, true))
        return;
    for (const TAddOnDescriptor& descriptor : m_addOns)
        descriptor.addOn->Initialise(memory(), server);
}

void CompIMPInitialise::notifyAddOns(AddOnEvent event)
{
    const QMutexLocker locker(&m_mutex);
    for (const TAddOnDescriptor& descriptor : m_addOns)
        descriptor.addOn->Notify(event);
}

void CompIMPInitialise::buildMenus(CUserInterfaceServer* server)
{
    const QMutexLocker locker(&m_mutex);
    // Add-ons are initialised before their menus are built, and are notified only when all three
    // menus have been built.
    initialiseAddOns(server);
    server->buildAddOnMenus();
    server->buildWindowsMenu();
    server->buildViewMenu();
    notifyAddOns(kMenusBuilt);
}

void CompIMPInitialise::openEditors(int modifiers, bool show, const QUuid& addOnId, int index, QWidget** out,
                                    CUserInterfaceServer* server, const QRect* geometry)
{
    // The search does not stop at a match. Each call to openEditor resets `out`, so with several
    // matching add-ons the last one decides what the caller receives.
    for (TAddOnDescriptor& descriptor : m_addOns) {
        if (addOnId.isNull())
            server->openEditor(show, CUserInterfaceServer::kDefaultEditors, descriptor, out, geometry, modifiers);
        else if (descriptor.id == addOnId)
            server->openEditor(show, index, descriptor, out, geometry, modifiers);
    }
}

QMdiArea* CompIMPInitialise::workspace(QWidget* parent)
{
    // Widgets belong to the GUI thread; on another thread the workspace is returned as it is,
    // which may be null.
    if (!NS_Utilities::mainThreadRunning())
        return m_workspace;
    // While closing down a null parent stays null, and the hidden parent is not asked for.
    if (!parent && !isClosingDown())
        parent = m_server->hiddenParent();

    // The pointer turns null when a parent widget deletes the workspace, and a new one is then
    // made.
    if (m_workspace) {
        m_workspace->setParent(parent);
    } else {
        m_workspace = new QMdiArea(parent);
        m_workspace->setObjectName(Module::kProductName);
        m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        new TBurstRepainter(m_workspace);
    }
    if (memory())
        memory()->MAPI_setWorkspace(m_workspace);
    return m_workspace;
}

void CompIMPInitialise::createPortProxies(IUnknown* hostObject)
{
    for (int index = 0; index < int(memory()->MAPI_proxiesNeeded()); ++index) {
        // Each proxy has its own heap object, so the raw pointers given out below stay valid when
        // the vector grows. It is constructed before the memory lock is taken.
        TInputOutput& proxy = *m_portProxies.emplace_back(std::make_unique<TInputOutput>(*this, hostObject, index));
        const TMemoryLock lock(*memory());
        memory()->MAPI_associate(&proxy, m_preferences.get(), index, m_server.get());
        m_eventFilter->addPortProxy(proxy);
    }
}

void CompIMPInitialise::deletePortProxies()
{
    // Proxies are created only once there is a memory interface, so without one there is nothing
    // to delete.
    if (!memory())
        return;
    const QMutexLocker locker(&m_mutex);
    {
        const TMemoryLock lock(*memory());
        // The memory and the event filter both hold raw pointers to the proxies and must let go of
        // them before the proxies are destroyed.
        for (int index = 0; index < int(memory()->MAPI_proxiesNeeded()); ++index)
            memory()->MAPI_associate(nullptr, nullptr, index, nullptr);
        m_eventFilter->forgetPortProxies();
    }
    // Without the memory lock: closing a port may wait for a host thread that is delivering its events.
    m_portProxies.clear();
}

TInputOutput* CompIMPInitialise::portProxy(size_t index)
{
    return index < m_portProxies.size() ? m_portProxies[index].get() : nullptr;
}

void CompIMPInitialise::refreshMidiPorts()
{
    const QMutexLocker locker(&m_mutex);
    for (size_t index = m_portProxies.size(); index > 0; --index)
        portProxy(index - 1)->enumeratePorts();
}

bool CompIMPInitialise::reselectMidiPorts()
{
    const QMutexLocker locker(&m_mutex);
    // portProxy returns null past the end, which stops the loop.
    for (int index = 0; TInputOutput* proxy = portProxy(index); ++index) {
        proxy->enumeratePorts();
        // Input comes first, then output; selectPreferredPorts passes its pair to selectPorts in
        // the same order.
        const QUuid ids[] = {proxy->selectedPortId(TInputOutput::kInput), proxy->selectedPortId(TInputOutput::kOutput)};
        proxy->selectPorts(ids, index);
    }
    return !m_portProxies.empty();
}

void CompIMPInitialise::selectPreferredPorts()
{
    // Through the memory, whose lock the caller may hold already, and which also keeps the proxy alive.
    const TMemoryLock lock(*memory());
    const QUuid ids[] = {m_preferences->GetMidiPortId(false), m_preferences->GetMidiPortId(true)};
    if (TMIDIProxyInOut* proxy = memory()->MAPI_ioProxy(0))
        proxy->selectPorts(ids, 0);
}

// The console sets the flag under the memory lock, on whichever thread a change arrives.
void CompIMPInitialise::setDocumentDirty(bool dirty)
{
    if (auto* document = documentOf(memory())) {
        const TMemoryLock lock(*memory());
        document->DSL_setDocumentDirty(dirty);
    }
}

bool CompIMPInitialise::documentDirty()
{
    const auto* document = documentOf(memory());
    if (!document)
        return false;
    // Taken for the read as well, since the flag may be changing on another thread.
    const TMemoryLock lock(*memory());
    return document->DSL_documentDirty();
}
