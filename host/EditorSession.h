#pragma once

#include "host/HostSite.h"
#include "platform/com/IPersistStream.h"
#include "platform/com/IPropertyPage.h"

#include <QSize>

#include <memory>

class QIODevice;

/// The editor component from its registration to its release, reached through its public interfaces alone. One
/// thread drives it, which need not be the GUI thread.
class EditorSession {
public:
    /// The component's library that was built with this program.
    static QString installedComponent();
    /// Null when the component cannot be loaded or refuses to start.
    static std::unique_ptr<EditorSession> start(const QString& componentLibrary = installedComponent());
    /// Released editors are taken apart by the event loop. This runs it until none is left. GUI thread only.
    static void waitForDisposal();

    ~EditorSession();

    /// Fills `parent` with the editor's menus and windows.
    void showPage(HWND parent, QSize size);
    void resizePage(QSize size);
    /// The windows come back with the next showPage().
    void removePage();

    bool isDirty() const { return m_document->IsDirty() == S_OK; }
    /// A document that is refused changes nothing.
    bool load(QIODevice& device);
    /// The editor then counts its document as saved.
    bool save(QIODevice& device);

    /// The path of the picture for an attached or a detached desk.
    QString statusIcon(bool attached) const;
    HostSite& site() const { return *m_site; }
    IMPInitialise& component() const { return *m_component; }

private:
    EditorSession(ComPtr<IMPInitialise> component, ComPtr<IPropertyPage> page);

    const ComPtr<HostSite> m_site = ComPtr<HostSite>::adopt(new HostSite);
    const ComPtr<IMPInitialise> m_component;
    const ComPtr<IPersistStream> m_document;
    const ComPtr<IPropertyPage> m_page;
};
