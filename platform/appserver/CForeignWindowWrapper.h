#pragma once

#include "platform/Export.h"
#include "platform/system/Window.h"

#include <QMainWindow>
#include <QMutex>

/// A main window that lives inside a window of the host's. Menus that the host has added to that window as actions
/// come first in the menu bar, so that the user sees only one bar.
class VX9T_EXPORT CForeignWindowWrapper : public QMainWindow {
    Q_OBJECT

public:
    /// Told, on any thread, when the host's window becomes active (1) or inactive (0).
    using FocusCallback = void (*)(QObject* wrapper, int active);

    CForeignWindowWrapper(HWND parent, const QPoint* pos, const QSize* size, FocusCallback focusCallback);

    /// A null parent detaches the wrapper.
    void mySetParent(HWND parent, const QPoint* pos, const QSize* size, bool show);

    HWND foreignParent() const { return parentWidget(); }
    /// The host's MDI child that holds the page, or else its top-level window.
    HWND containingWindow() const;
    bool isInMdiChild() const;
    /// Whether the containing window is the host's active one.
    bool isInActiveWindow() const;
    /// For the focus callback to hold while it posts.
    QMutex& focusMutex() { return m_focusMutex; }

protected:
    bool event(QEvent* event) override;

private:
    FocusCallback m_focusCallback;
    QMutex m_focusMutex;
};
