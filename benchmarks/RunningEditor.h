#pragma once

#include "host/EditorSession.h"
#include "host/HostWindow.h"
#include "memapi/MemoryAccess.h"

#include <span>

/// The whole program, started as vx9t-editor starts it. Windows are named by the text of their menu item.
class RunningEditor {
public:
    static constexpr const char* kFirstInputs = "CH 1-24";
    static constexpr const char* kSelectedChannel = "Main View";
    static constexpr const char* kInputWindows[] = {kFirstInputs, "CH25-48"};
    static constexpr const char* kStripWindows[] = {kFirstInputs, "CH25-48", "ST IN",  "FX RTN",
                                                    "MIX",        "MATRIX",  "STEREO", "DCA"};

    /// Returns when the first strips have been painted with their values.
    RunningEditor();
    ~RunningEditor();

    IMemAPI& memory() { return *m_session->site().editorMemory(); }
    SimulatedDesk& desk() { return m_session->site().ports().desk(); }
    QWidget& window() { return *m_window; }

    /// Triggers the first menu item of that text and waits until all it changed has been painted.
    void choose(const char* item);
    /// Returns when the window has been painted with its values.
    QWidget& open(const char* name);
    /// The items of the Windows menu and its submenus that open a window.
    QList<QAction*> windowsMenuItems();
    /// Editor 1 of that add-on, also of one without a menu item.
    QWidget& open(const QUuid& addOnId);
    /// Also widens the program's window, beyond the screen if need be, until no editor is covered or cut off.
    QWidgetList openSideBySide(std::span<const char* const> names);
    QWidgetList openSideBySide(std::span<const QUuid> addOnIds);
    /// Deletes an editor, which closing would only hide.
    void destroy(QWidget& editor);
    /// Lays the editors side by side, and widens the program's window to hold them.
    QWidgetList placeSideBySide(const QWidgetList& editors);
    void waitUntilOnline();
    /// Runs the event loop until every change in the memory has been announced, shown and painted.
    void settle();

private:
    bool isQuiet();

    std::unique_ptr<EditorSession> m_session;
    std::unique_ptr<HostWindow> m_window;
};
