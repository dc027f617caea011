#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

class CompIMPInitialise;
class IGenericEditorPluginInterface;
class QDataStream;
class QMenu;
class QPoint;
class QRect;
class QString;
class QUuid;
class QWidget;

/// What the editor component offers to add-ons, controls and the console library. The order of the operations is
/// fixed. Those that touch windows or menus are for the GUI thread.
class VX9T_EXPORT IClientServices {
public:
    /// Null while no page is active.
    virtual HRESULT GetWorkspace(QWidget** out) = 0;
    virtual HRESULT GetAddOnFolder(IGenericEditorPluginInterface* addOn, QString* out) = 0;
    /// Takes no reference.
    virtual HRESULT FindAddOn(const QUuid& id, IGenericEditorPluginInterface** out) = 0;
    /// S_OK with null when that window is not open.
    virtual HRESULT FindEditorWindow(const QUuid& id, int index, QWidget** out) = 0;
    /// Embeds an editor in another window, or with a null parent takes it out again.
    virtual HRESULT ReparentEditorWindow(QWidget* window, QWidget* newParent, const QPoint& pos, bool show) = 0;
    /// Opens or raises an add-on's editor as its menu item does. `out` is required; S_OK when it holds a window.
    virtual HRESULT OpenEditor(const QUuid& id, int index, QWidget** out, const QRect* geometry, bool show) = 0;
    /// Null closes every window. Processes pending events.
    virtual HRESULT CloseEditorWindow(QWidget* window) = 0;
    /// Posts the reopening of the layout that the page had, or of the one that LoadWindowLayout read. When the latter
    /// is empty the default editors open.
    virtual HRESULT RestoreWindowLayout(bool fromPageBuffer) = 0;

    /// The popup of that title, which is made when there is none.
    virtual HRESULT GetPopupMenu(const QString& name, QMenu** out) = 0;
    virtual HRESULT FindPopupMenu(int id, QMenu** out) = 0;
    virtual HRESULT GetActiveEditorWindow(QWidget** out) = 0;
    virtual HRESULT RefreshMidiPorts() = 0;
    virtual HRESULT CloseMainWindow() = 0;
    /// Opens the document "<name>.pdf" beside the component.
    virtual HRESULT ShowHelp(const QString& name) = 0;

    virtual HRESULT SaveWindowLayout(QDataStream& stream) = 0;
    /// Only reads the layout; RestoreWindowLayout(false) opens it.
    virtual HRESULT LoadWindowLayout(QDataStream& stream) = 0;
    virtual CompIMPInitialise* GetComponent() = 0;
    /// The first add-on's answer that is not null. Its reference is the caller's.
    virtual void* QueryService(const QUuid& service) = 0;

protected:
    ~IClientServices() = default;
};
