#pragma once

#include "host/ShowLayout.h"
#include "utilities/TDocuSaveLoad.h"

class EditorSession;

/// The show that is being edited, and its file: a mark of eight bytes, then the editor's document stream. A command
/// that is cancelled or fails leaves the show and its name as they were, and never clears the modified mark. The show
/// keeps the editor's windows too, so a change of them marks it as modified.
class ShowFile final : private NS_Utilities::TDocuSaveLoad {
    Q_DECLARE_TR_FUNCTIONS(ShowFile)

public:
    /// The editor's present state is what a new show starts from. Questions and errors appear over `window`.
    ShowFile(EditorSession& editor, QWidget* window);

    void startNew();
    void open();
    /// Does not ask about unsaved changes: it is for the file that the program was started with.
    void open(const QString& path);
    void save();
    void saveAs();
    /// Offers to save unsaved changes. False when the user wants to go on with this show.
    bool mayDiscard();

    bool isModified() const;
    /// For the modified mark: the windows count as they were at the last checkLayout().
    bool isModifiedWhenChecked() const;
    void checkLayout() { m_layout.check(); }
    QString displayName() const;

private:
    QString DSL_documentTitle() override { return displayName(); }
    void DSL_reserved() override {}
    HRESULT DSL_write(QDataStream& stream, int) override;
    HRESULT DSL_read(QDataStream& stream, int) override;
    HRESULT DSL_loadTest(QDataStream& stream, int) override;
    /// The editor replaces its document as a whole or not at all.
    void DSL_clearDocument(int) override {}
    void DSL_documentLoaded(const QString& path) override;
    const char* DSL_applicationName() override { return "VX9T Editor"; }

    /// The mixin lowers its flags as soon as the user agrees to lose changes, so every command sets them afresh.
    void setFlags();

    EditorSession& m_editor;
    QWidget* const m_window;
    ShowLayout m_layout;
    QByteArray m_newShow;
    bool m_hasFile = false;
    /// The editor has written its document and counts it as saved, but the file is not safely on the disk.
    bool m_writeUnconfirmed = false;
};
