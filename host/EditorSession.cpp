#include "host/EditorSession.h"

#include "host/DeviceStream.h"
#include "platform/appserver/CAppServer.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/TaskMemory.h"
#include "utilities/ComHelpers.h"
#include "utilities/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibrary>
#include <QUrl>

#include <future>

namespace {

constexpr GUID kEditorClass{0x5AACCEBB, 0x8C8D, 0x4AB2, 0x8C, 0xD6, 0x52, 0x56, 0xB2, 0x9D, 0x7B, 0x08};
constexpr int kDisposalPollMs = 1;

template <typename Interface>
ComPtr<Interface> create(const GUID& classId)
{
    return ComPtr<Interface>::adopt(static_cast<Interface*>(CreateIUnknown(Interface::iid, classId)));
}

ComPtr<IPropertyPage> createPageOf(IUnknown* component)
{
    CAUUID pages;
    const auto specifier = ComPtr<ISpecifyPropertyPages>::query(component);
    if (!specifier || FAILED(specifier->GetPages(&pages)))
        return {};
    const TaskPtr<GUID> classIds(pages.pElems);
    return pages.cElems > 0 ? create<IPropertyPage>(*classIds) : ComPtr<IPropertyPage>();
}

/// Reads the font database on another thread: fontconfig builds it from its configuration, which takes a tenth of the
/// start, and the first windows need it at once. The component meanwhile loads its add-ons and waits for the lists of
/// ports.
std::future<void> readFontDatabase()
{
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

RECT rectOf(QSize size)
{
    return {.right = size.width(), .bottom = size.height()};
}

} // namespace

QString EditorSession::installedComponent()
{
    const QString neighbour = NS_Utilities::moduleLocation(reinterpret_cast<HINSTANCE>(&CreateIUnknown));
    return QDir::cleanPath(QFileInfo(neighbour).dir().filePath("libvx9t_genericeditor.so"));
}

std::unique_ptr<EditorSession> EditorSession::start(const QString& componentLibrary)
{
    // At every start, because the program may have been moved.
    const auto registerServer =
        reinterpret_cast<decltype(&DllRegisterServer)>(QLibrary::resolve(componentLibrary, "DllRegisterServer"));
    if (!registerServer || registerServer() != S_OK)
        return nullptr;
    // A future of std::async waits for its task when it goes, so the reading has ended on every way out.
    const std::future<void> fonts = readFontDatabase();

    const auto component = create<IMPInitialise>(kEditorClass);
    const auto page = createPageOf(component.get());
    if (!page)
        return nullptr;
    std::unique_ptr<EditorSession> session(new EditorSession(component, page));
    HostSite& site = session->site();
    uint32_t flags = kLiveInputFlag;
    if (component->Initialise(site.unknown(), static_cast<IMPEventOutput*>(&site.ports()), nullptr, nullptr, &flags) !=
        S_OK)
        return nullptr;
    return session;
}

void EditorSession::waitForDisposal()
{
    for (; CAppServer::userCount() > 0; QThread::msleep(kDisposalPollMs))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

EditorSession::EditorSession(ComPtr<IMPInitialise> component, ComPtr<IPropertyPage> page)
    : m_component(std::move(component)), m_document(ComPtr<IPersistStream>::query(m_component.get())),
      m_page(std::move(page))
{
}

EditorSession::~EditorSession()
{
    removePage();
    m_component->Terminate();
    // A delivery holds a reference to the component, which must not turn out to be the last.
    m_site->ports().switchOff();
}

void EditorSession::showPage(HWND parent, QSize size)
{
    IUnknown* object = m_component.get();
    const RECT rect = rectOf(size);
    m_page->SetObjects(1, &object);
    m_page->Activate(parent, &rect, false);
    m_page->Show(SW_SHOW);
}

void EditorSession::resizePage(QSize size)
{
    const RECT rect = rectOf(size);
    m_page->Move(&rect);
}

void EditorSession::removePage()
{
    m_page->Deactivate();
}

bool EditorSession::load(QIODevice& device)
{
    return m_document->Load(ComPtr<IStream>::adopt(new DeviceStream(device)).get()) == S_OK;
}

bool EditorSession::save(QIODevice& device)
{
    return m_document->Save(ComPtr<IStream>::adopt(new DeviceStream(device)).get(), true) == S_OK;
}

QString EditorSession::statusIcon(bool attached) const
{
    char16_t* url = nullptr;
    if (const auto services = ComPtr<IMPServices>::query(m_component.get()))
        services->GetStatusIcons(attached ? nullptr : &url, attached ? &url : nullptr);
    const TaskPtr<char16_t> owner(url);
    return QUrl(QStringView(url).toString()).toLocalFile();
}
