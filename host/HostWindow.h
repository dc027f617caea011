#pragma once

#include "host/EditorWindowWatch.h"
#include "host/ShowFile.h"

#include <QWidget>

class QLabel;

/// The program's window: the editor's page with the File menu merged into its menu bar, over a status line.
///
/// It is no QMainWindow, since Qt would then move the buttons of a maximised editor into a menu bar of this window's.
class HostWindow final : public QWidget {
    Q_OBJECT

public:
    /// `editor` must outlive the window.
    explicit HostWindow(EditorSession& editor);
    ~HostWindow() override;

    /// Shows the window with the show in `path`. Without a path, or with one that cannot be opened, the show is new.
    void start(const QString& path = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Asks every editor window its close question, as its close box would, without closing it. The editor closes
    /// its windows without asking, so a window's unsaved work that the show does not hold would go without a word.
    bool editorsMayClose();
    void addFileMenu();
    QLayout* createStatusLine();
    void showState();

    EditorSession& m_editor;
    ShowFile m_show;
    QWidget* m_page;
    QLabel* m_statusIcon;
    QLabel* m_statusText;
    std::optional<bool> m_shownAsAttached;
    EditorWindowWatch m_windowWatch;
};
