#pragma once

#include "host/EditorSession.h"
#include "host/HostWindow.h"
#include "interfaces/IClientServices.h"
#include "tests/support/ConsoleTest.h"

#include <QTemporaryDir>

#include <stdexcept>

class CGrid;
class QAction;
class QMdiArea;

/// The fixture of tests that run the whole program: the real host, component, add-ons, console and desk.
/// Link vx9t_editor_fixture, and begin with start().
class EditorTest : public testing::Test {
protected:
    EditorTest();
    ~EditorTest() override { quit(); }

    struct AddOnFile {
        QString built; ///< of the program or of the tests
        QString installed = built;
    };
    /// Before start(): runs a copy of the component, whose plug-in folder in m_folder holds these add-ons only.
    void installOnly(const QList<AddOnFile>& addOns);

    /// Starts the program as `vx9t-editor [file]` does, and waits for its windows and their values.
    void start(const QString& file = {});
    /// Ends it without asking about changes. It may then be started again.
    void quit();

    EditorSession& session() { return *m_session; }
    HostWindow& window() { return *m_window; }
    IMemAPI& memory() { return *session().site().editorMemory(); }
    IClientServices& services() { return *session().site().editorServices(); }
    SimulatedDesk& desk() { return session().site().ports().desk(); }
    QMdiArea& workspace();

    /// The item at a path such as "Windows/Selected Channel/Main View", without ampersands, in the state in which the
    /// user would find it. Null when there is none. A name in the path may hold a slash.
    QAction* menuItem(const QString& path);
    /// Chooses that item, and returns the editor that is active afterwards.
    QWidget* choose(const QString& path);
    /// Null when the add-on opens nothing.
    QWidget* open(const QUuid& addOnId, int index = 1, bool show = true);
    QWidget* activeEditor();
    /// The editors whose frames are shown, bottom first.
    QList<QWidget*> editors();

    /// Also waits for the windows that are being reopened.
    void settle() { ::settle(memory()); }

    /// The child of that name and class; throws when there is none.
    template <typename Widget = QWidget>
    static Widget& find(QWidget& window, const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    /// A grid's cell, clicked as the user clicks it, and whether it shows the ball of a set cell.
    static QPoint centre(const CGrid& grid, int column, int row);
    void clickCell(CGrid& grid, int column, int row);
    static bool showsBall(CGrid& grid, int column, int row);
    int get(const char* name, int channel = 0) { return readValue(memory(), cellOf(memory(), name, channel)); }
    void set(const char* name, int channel, int value);
    void waitUntilOnline();

    /// For the test's files.
    const QTemporaryDir m_folder;
    /// Change it before start() to run a component with other add-ons beside it.
    QString m_component = EditorSession::installedComponent();

private:
    std::unique_ptr<EditorSession> m_session;
    std::unique_ptr<HostWindow> m_window;
};
