#pragma once

#include "addons/vx9t_libtemplate_addon/CLibTemplateFile.h"
#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"

#include <QWidget>

class CLabelDisplay;
class CListWidge;
class COnOffButton;
class QFrame;
class QLabel;
class QSplitter;

/// The library window: FILE, the entries of a library file, beside INTERNAL DATA, the console's entries of the same
/// kind. The command column acts on whichever list has the focus, since its buttons never take it.
class CLibTemplate : public QWidget {
    Q_OBJECT

public:
    explicit CLibTemplate(QWidget* parent = nullptr, const char* name = nullptr);

    virtual void applyDisplayFont();
    /// Once, after construction: the kind and its columns for both lists.
    virtual void setupLibraryWindow(IMemAPI* memApi, int kind, const QString& titles, const QString& sizes,
                                    bool fixedWidth, bool protectButton);
    /// After the window has been bound to a memory interface.
    virtual void memApiAttached() {}

    /// The scene window's question: 1 when it closes, 0 when it only changes its page. True lets it go on.
    Q_INVOKABLE bool K_READY_FOR_CLOSE(int closing);

    CListWidge* internalList() const { return m_internal; }
    CListWidge* fileList() const { return m_file; }
    CLibTemplateFile& libraryFile() { return m_libraryFile; }

public slots:
    void FileOpenEvent();
    void FileCloseEvent();
    void FileSaveEvent();
    void FileSaveAsEvent();
    void MainStoreEvent();
    void MainRecallEvent();
    void MainClearEvent();
    void MainUndoEvent();
    void MainProtectEvent();
    virtual void languageChange();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = void (CListWidge::*)();

    void buildFilePanel(QFrame* side);
    void buildCommandColumn();
    QFrame* addSide(QSplitter* splitter, const char* name, const QString& caption, CListWidge*& list);
    void dressList(CListWidge& list, const QColor& selectedText);
    void attachButtons(CListWidge& list, bool protectButton);
    /// On the list with the focus; a command carried out on the FILE list changes the file.
    void command(Command what);
    /// The bytes of every entry that the rows hold, with their numbers.
    static QByteArray entriesOf(CListWidge& list);
    void fileCommand(COnOffButton* button, void (CLibTemplateFile::*what)());

    CListWidge* m_file = nullptr;
    CListWidge* m_internal = nullptr;
    CLabelDisplay* m_display = nullptr;
    COnOffButton* m_fileButtons[4] = {};
    COnOffButton* m_commandButtons[5] = {};
    CLibTemplateFile m_libraryFile;
    LibraryListFiller m_filler;
};
