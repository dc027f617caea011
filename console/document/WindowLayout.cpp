#include "console/document/WindowLayout.h"

#include "interfaces/IClientServices.h"
#include "memapi/IMemAPI.h"
#include "platform/appserver/TMarshallEvent.h"
#include "platform/com/ComPtr.h"
#include "utilities/Threads.h"

#include <QDataStream>
#include <QIODevice>

namespace Console {
namespace {

constexpr auto kLayoutVersion = QDataStream::Qt_3_3;

} // namespace

QByteArray saveWindowLayout(IClientServices& services)
{
    QByteArray layout;
    QDataStream stream(&layout, QIODevice::WriteOnly);
    stream.setVersion(kLayoutVersion);
    services.SaveWindowLayout(stream);
    return layout;
}

void restoreWindowLayout(IMemAPI& memory, const QByteArray& layout)
{
    IClientServices* services = memory.MAPI_cs();
    if (!services || layout.isEmpty())
        return;
    if (!NS_Utilities::mainThreadRunning())
        return TMarshallEvent::post(memory.MAPI_qself(), [&memory, layout] { restoreWindowLayout(memory, layout); });

    // Closing runs the event loop, in which the host may take the editor away.
    const ComPtr<IMemAPI> alive(&memory);
    QWidget* workspace = nullptr;
    services->GetWorkspace(&workspace);
    if (workspace)
        services->CloseEditorWindow(nullptr);
    if (memory.MAPI_cs() != services || memory.MAPI_closingDown(false) == S_OK)
        return;

    QDataStream stream(layout);
    stream.setVersion(kLayoutVersion);
    services->LoadWindowLayout(stream);
    // Without a workspace the layout waits until the editor's page is shown.
    if (workspace)
        services->RestoreWindowLayout(false);
}

} // namespace Console
