#include "genericeditor/CUserInterfaceServer.h"
#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/EditorIPrefsQuery.h"
#include "genericeditor/Module.h"
#include "memapi/IMemAPI.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace {

constexpr std::chrono::milliseconds kDisposalPatience{4000};

/// Carries a step of the disposal to a later pass of the GUI thread's event loop.
class ObjectWrapper : public QObject {
public:
    explicit ObjectWrapper(CompIMPInitialise& component) : m_component(component) { moveToThread(qApp->thread()); }

    template <void (ObjectWrapper::*Step)()>
    static void post(CompIMPInitialise& component)
    {
        TMarshallEvent::post(
            std::make_unique<ObjectWrapper>(component),
            +[](QObject* wrapper) { (static_cast<ObjectWrapper*>(wrapper)->*Step)(); });
    }

    void doReleaseSelf()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_component.dispose();
    }

    void doDiposeSelfAndFramework()
    {
        m_component.destroy();
        Module::objectDisposed();
    }

private:
    CompIMPInitialise& m_component;
};

} // namespace

void CompIMPInitialise::finalRelease()
{
    // While it closes the ports, the host may take a reference and drop it again.
    if (m_released.exchange(true))
        return;
    if (hostSite())
        Terminate();
    if (memory())
        memory()->MAPI_closingDown(true);

    if (NS_Utilities::mainThreadRunning())
        return dispose();
    const std::future<void> destroyed = m_destroyed.get_future();
    ObjectWrapper::post<&ObjectWrapper::doReleaseSelf>(*this);
    destroyed.wait_for(kDisposalPatience);
}

bool CompIMPInitialise::mustWaitToDispose()
{
    TModalDialogObserver& dialogs = m_server->dialogObserver();
    const bool dialogIsOpen = dialogs.moreProcessingNeeded();
    dialogs.cancelAllDialogs();
    // A dialog that has only just closed still has its event loop, and the code that opened it, on the stack.
    return std::exchange(m_dialogWasOpen, dialogIsOpen) || dialogIsOpen || m_server->isBusy();
}

void CompIMPInitialise::dispose()
{
    if (mustWaitToDispose())
        return ObjectWrapper::post<&ObjectWrapper::doReleaseSelf>(*this);

    m_disposalPriority.emplace();
    const QMutexLocker locker(&m_mutex);
    m_self.reset();
    // The windows go first, since they use all the rest.
    m_server.reset();
    delete m_workspace;
    for (TAddOnDescriptor& descriptor : m_addOns)
        descriptor.addOn.reset();
    m_preferences.reset();
    if (IMemAPI* held = m_memory.exchange(nullptr))
        held->Release();
    m_console.reset();
    ObjectWrapper::post<&ObjectWrapper::doDiposeSelfAndFramework>(*this);
}

void CompIMPInitialise::destroy()
{
    std::promise<void> destroyed = std::move(m_destroyed);
    delete this;
    destroyed.set_value();
}
