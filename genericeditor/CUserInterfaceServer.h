#pragma once

#include "genericeditor/TAddOnDescriptor.h"
#include "genericeditor/TEditorRecord.h"
#include "genericeditor/TEditorWindows.h"
#include "genericeditor/WindowLayout.h"
#include "interfaces/IClientServices.h"
#include "utilities/TModalDialogObserver.h"

#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>

#include <atomic>
#include <functional>

class IEditorExtensions;

/// A popup of the menu bar, at any level. Menu ids are kept as the data of the actions.
struct PopupHolder {
    QPointer<QMenu> popup;
    int id = EditorDescriptor::kAutomaticId;
    bool inserted = false;
};

/// Everything that the user sees inside the page: the workspace, the editor windows and the menus. It lives on the
/// GUI thread. Its source is divided by subject: opening, menus, layout and the services for add-ons.
class CUserInterfaceServer final : public QObject, public IClientServices {
    Q_OBJECT

public:
    /// As an index: every entry that has EditorOpenByDefault.
    static constexpr int kDefaultEditors = 0;

    explicit CUserInterfaceServer(CompIMPInitialise& component);
    ~CUserInterfaceServer() override;

    HRESULT GetWorkspace(QWidget** out) override;
    HRESULT GetAddOnFolder(IGenericEditorPluginInterface* addOn, QString* out) override;
    HRESULT FindAddOn(const QUuid& id, IGenericEditorPluginInterface** out) override;
    HRESULT FindEditorWindow(const QUuid& id, int index, QWidget** out) override;
    HRESULT ReparentEditorWindow(QWidget* window, QWidget* newParent, const QPoint& pos, bool show) override;
    HRESULT OpenEditor(const QUuid& id, int index, QWidget** out, const QRect* geometry, bool show) override;
    HRESULT CloseEditorWindow(QWidget* window) override;
    HRESULT RestoreWindowLayout(bool fromPageBuffer) override;
    HRESULT GetPopupMenu(const QString& name, QMenu** out) override;
    HRESULT FindPopupMenu(int id, QMenu** out) override;
    HRESULT GetActiveEditorWindow(QWidget** out) override;
    HRESULT RefreshMidiPorts() override;
    HRESULT CloseMainWindow() override;
    HRESULT ShowHelp(const QString& name) override;
    HRESULT SaveWindowLayout(QDataStream& stream) override { return windowLayout(false, stream); }
    HRESULT LoadWindowLayout(QDataStream& stream) override { return windowLayout(true, stream); }
    CompIMPInitialise* GetComponent() override { return &m_component; }
    void* QueryService(const QUuid& service) override;

    /// Binds the server to a page, or with nulls unbinds it. The menus of the page before are dropped.
    void setWorkspace(QMenuBar* menuBar, QMdiArea* workspace);
    /// Where the workspace is parked while there is no page.
    QWidget* hiddenParent();
    TModalDialogObserver& dialogObserver() { return m_dialogObserver; }
    /// True while one of its operations is on the stack. They run event loops, so disposal waits for them.
    bool isBusy() const { return m_busy; }

    void openEditor(bool show, int index, TAddOnDescriptor& descriptor, QWidget** out, const QRect* geometry,
                    int modifiers);
    void closeWindow(QWidget* window);

    void buildAddOnMenus();
    void buildWindowsMenu();
    void buildViewMenu();

    HRESULT windowLayout(bool load, QDataStream& stream);
    void saveLayoutToBuffer();
    void restoreLayoutFromBuffer();
    /// Posts one reopen if there is anything to open. True when a layout is waiting. Any thread.
    bool queueReopen(bool force);

public slots:
    void editor_helper(quint32 index, TAddOnDescriptor* descriptor, quint32 modifierFlags);
    void doCloseWindow() { closeWindow(activeEditor()); }
    void window_close(int) { doCloseWindow(); }
    void doCloseAllWindows();
    void window_closeAll(int) { doCloseAllWindows(); }
    void layerMenuAboutToShow();
    void doCascadeWindows();
    void doTileWindows();
    bool UI_reopenSavedEditorWindows();
    void windowsMenuAboutToShow();
    void destroyHiddenWindows();

private:
    struct Request;
    struct Entry;
    struct MenuEntry;

    [[nodiscard]] QScopedValueRollback<bool> busy() { return QScopedValueRollback(m_busy, true); }
    /// Never with the memory locked, so that the worker and the desk get their turn too.
    static void processPendingEvents();
    QWidget* activeEditor() const;
    /// Does lengthy work on the windows under the memory lock, unless a popup refuses to close.
    void rearrange(const std::function<void()>& work);

    bool quotaAvailable() const;
    std::optional<Entry> readEntry(TAddOnDescriptor& descriptor, int index, const Request& request);
    void closeSiblings(const Entry& entry, TEditorRecord::View view);
    /// Also gives the window's extensions, which are asked for only here.
    QWidget* createEditor(const Entry& entry, const Request& request, IEditorExtensions*& extensions);
    void execute(QWidget& window, IEditorExtensions* extensions);
    void bringUp(QWidget& window, const Entry& entry);

    PopupHolder& popupMenu(const QString& name, int id = EditorDescriptor::kAutomaticId);
    void addMenuItem(const MenuEntry& entry);
    void dropMenus();

    WindowLayout currentLayout();
    std::optional<SavedWindow> savedForm(QWidget& window);
    std::optional<SavedWindow> takePendingWindow();
    void reopen(const SavedWindow& saved);
    QWidget* openByKey(const QString& key, const QRect* geometry, int modifiers);

    CompIMPInitialise& m_component;
    const int m_gdiQuota;
    const int m_userQuota;
    TModalDialogObserver m_dialogObserver{this};
    TEditorWindows m_windows;
    QPointer<QMdiArea> m_workspace;
    std::unique_ptr<QWidget> m_hiddenParent;
    /// Where the frames of windows that are opened hidden wait until they are first shown.
    std::unique_ptr<QWidget> m_waitingRoom = std::make_unique<QWidget>();
    bool m_busy = false;

    QPointer<QMenuBar> m_menuBar;
    QMap<QString, PopupHolder> m_popups;
    QList<QPointer<QAction>> m_closeItems;

    // Guarded by the memory lock: a document may be loaded on any thread.
    WindowLayout m_pendingLayout;
    QByteArray m_pageBuffer;

    int m_reopenNumber = 0;
    std::atomic<bool> m_firstShowing = true;
    std::atomic<bool> m_reopenQueued = false;
    std::atomic<bool> m_reopening = false;
};
