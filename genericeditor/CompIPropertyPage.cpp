/*
 * Puts the component's workspace into a window inside the host's and takes it back on deactivation
 * or release. The public calls that touch the window go through TParams::run, which calls the
 * private half at once on the GUI thread or posts a parameter object from any other. Since only
 * the private halves use m_window and m_removing, these need no lock; m_component is shared
 * between threads and has a mutex. SetObjects must come before Activate, which does nothing
 * without a component.
 */
#include "genericeditor/CompIPropertyPage.h"

#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/Module.h"
#include "genericeditor/PageFocus.h"
#include "genericeditor/TSimpleMarshaller.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/CForeignWindowWrapper.h"
#include "utilities/ComHelpers.h"
#include "utilities/Threads.h"

#include <QMdiArea>
#include <QScopedValueRollback>

namespace {

/// The size by which the host knows the record, whatever this machine makes of it.
constexpr uint32_t kPageInfoSize = 28;

QSize sizeOf(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The layout is saved while the windows still exist, so that a later show can restore it. The
// workspace is taken from the server after its windows are closed, and the component gives it up
// last.
void takeWorkspaceBack(CompIMPInitialise& component)
{
    CUserInterfaceServer& server = component.server();
    server.destroyHiddenWindows();
    server.saveLayoutToBuffer();
    server.doCloseAllWindows();
    server.setWorkspace(nullptr, nullptr);
    component.notifyAddOns(kPageRemoved);
    component.workspace(nullptr);
}

} // namespace

/// The parameter object of one operation.
template <auto Operation, typename... Arguments>
class CompIPropertyPage::TParams final : public TSimpleMarshaller {
public:
    TParams(CompIPropertyPage& page, WeakComponent component, Arguments... arguments)
        : TSimpleMarshaller(&page), m_page(page), m_component(std::move(component)), m_arguments(arguments...)
    {
    }

    /// At once on the GUI thread, by a hop from any other.
    static HRESULT run(CompIPropertyPage& page, const WeakComponent& component, Arguments... arguments)
    {
        // The weak reference is locked here, not when the call was made, so a component that has
        // gone in the meantime arrives as null. The temporary shared pointer keeps a living one
        // until the operation returns.
        if (NS_Utilities::mainThreadRunning())
            return (page.*Operation)(component.lock().get(), arguments...);
        // The caller gets the result of the posting; that of the operation is dropped in call().
        return post(std::make_unique<TParams>(page, component, arguments...));
    }

private:
    void call() override
    {
        std::apply([this](const Arguments&... arguments) { run(m_page, m_component, arguments...); }, m_arguments);
    }

    CompIPropertyPage& m_page;
    WeakComponent m_component;
    // Copies, because the host's rectangle need not outlive the call that passed it.
    std::tuple<Arguments...> m_arguments;
};

CompIPropertyPage::CompIPropertyPage(IUnknown* outer) : TComObject(kClassName, outer)
{
    Module::objectCreated();
}

CompIPropertyPage::~CompIPropertyPage() = default;

void CompIPropertyPage::finalRelease()
{
    // Off the GUI thread this posts a hop, whose reference is the last and so leads here again.
    const bool finishes = NS_Utilities::mainThreadRunning();
    Deactivate();
    // Once the hop is posted, the GUI thread may already have deleted the page, so another thread
    // may use nothing but the local from here on.
    if (finishes) {
        delete this;
        // Comes after the delete, so that the library still counts as in use while the destructor
        // runs.
        Module::objectDisposed();
    }
}

CompIPropertyPage::WeakComponent CompIPropertyPage::component()
{
    const std::lock_guard lock(m_componentMutex);
    return m_component;
}

// Reading and replacing are one step under the lock. Of two threads that deactivate at once, one
// gets the component and the other an empty reference.
CompIPropertyPage::WeakComponent CompIPropertyPage::exchangeComponent(WeakComponent component)
{
    const std::lock_guard lock(m_componentMutex);
    return std::exchange(m_component, std::move(component));
}

HRESULT CompIPropertyPage::SetObjects(uint32_t count, IUnknown** objects)
{
    // A single object that is not our component clears the reference; any other count leaves it as
    // it was.
    if (objects && count == 1) {
        const auto* component = dynamic_cast<CompIMPInitialise*>(objects[0]);
        exchangeComponent(component ? component->weakRef() : WeakComponent());
    }
    return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    // Keeps the component alive to the end of the method, which runs on the caller's thread.
    const auto shown = component().lock();
    if (!shown)
        return E_UNEXPECTED;
    const QSize size = shown->pageSize();
    *info = {.cb = kPageInfoSize,
             .pszTitle = CreateOLEString(QString(Module::kProductName)),
             .size = {size.width(), size.height()},
             .pszDocString = CreateOLEString(u""),
             .pszHelpFile = CreateOLEString(u"")};
    return S_OK;
}

HRESULT CompIPropertyPage::Activate(HWND parent, const RECT* rect, bool)
{
    using IPropertyPage_Activate_params = TParams<&CompIPropertyPage::activate, QPointer<QWidget>, RECT>;
    return rect ? IPropertyPage_Activate_params::run(*this, component(), parent, *rect) : S_OK;
}

HRESULT CompIPropertyPage::Show(unsigned command)
{
    using IPropertyPage_Show_params = TParams<&CompIPropertyPage::show, unsigned>;
    const WeakComponent shown = component();
    // Tells a caller on another thread at once that there is no component, since the result of
    // show would not reach it. The component may still go before the hop runs, so show checks
    // again.
    return shown.expired() ? E_UNEXPECTED : IPropertyPage_Show_params::run(*this, shown, command);
}

HRESULT CompIPropertyPage::Move(const RECT* rect)
{
    using IPropertyPage_Move_params = TParams<&CompIPropertyPage::move, RECT>;
    return rect ? IPropertyPage_Move_params::run(*this, component(), *rect) : E_INVALIDARG;
}

HRESULT CompIPropertyPage::Deactivate()
{
    using IPropertyPage_removeUI_params = TParams<&CompIPropertyPage::removeUI>;
    return IPropertyPage_removeUI_params::run(*this, exchangeComponent({}));
}

HRESULT CompIPropertyPage::activate(CompIMPInitialise* component, QPointer<QWidget> parent, RECT rect)
{
    // A second activation is ignored while the window exists; the host must deactivate first to
    // get a new one.
    if (!component || m_window)
        return S_OK;
    const QPoint position(rect.left, rect.top);
    const QSize size = sizeOf(rect);
    // The QPointer turns null if the window is destroyed from elsewhere, for instance along with
    // its parent, and the other operations then treat it as absent.
    m_window = new CForeignWindowWrapper(parent, &position, &size, &postFocusHandOver);

    QMdiArea* workspace = component->workspace(m_window);
    m_window->setCentralWidget(workspace);
    component->server().setWorkspace(m_window->menuBar(), workspace);
    component->buildMenus(&component->server());
    workspace->show();
    return S_OK;
}

HRESULT CompIPropertyPage::show(CompIMPInitialise* component, unsigned command)
{
    if (!component || !m_window)
        return E_UNEXPECTED;
    if (command != SW_HIDE && command != SW_SHOWNORMAL && command != SW_SHOW)
        return E_INVALIDARG;
    m_window->setVisible(command != SW_HIDE);
    if (command != SW_HIDE)
        component->server().restoreLayoutFromBuffer();
    return S_OK;
}

// Only the size counts: left 10, top 20, right 810 and bottom 620 give 800 by 600. It is kept in
// the component even without a window, and GetPageInfo reports it later.
HRESULT CompIPropertyPage::move(CompIMPInitialise* component, RECT rect)
{
    if (component)
        component->setPageSize(sizeOf(rect));
    if (m_window)
        m_window->resize(sizeOf(rect));
    return S_OK;
}

HRESULT CompIPropertyPage::removeUI(CompIMPInitialise* component)
{
    // A call that comes in while the windows are being closed returns here and leaves the deletion
    // to the outer one.
    if (m_removing || !m_window)
        return S_OK;
    const QScopedValueRollback removing(m_removing, true);
    const TTimeCriticalScope priority;

    {
        // From before the window is hidden until the workspace is parked.
        std::optional<TMemoryScope<&IMemAPI::MAPI_setIgnoreIntermediateChanges>> ignoring;
        if (component && component->memory())
            ignoring.emplace(*component->memory());
        m_window->hide();
        if (component)
            takeWorkspaceBack(*component);
    }
    // Tested again, since the steps above may have destroyed the window. One that still sits in
    // the host's is detached before it is deleted.
    if (m_window && m_window->foreignParent())
        m_window->mySetParent(nullptr, nullptr, nullptr, false);
    // This also nulls the QPointer, so that activate can build a new window.
    delete m_window;
    return S_OK;
}
