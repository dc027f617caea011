#pragma once

#include "utilities/TDocuSaveLoad.h"

#include <QPointer>

#include <vector>

class CLabelDisplay;
class CListWidge;
class CQdfDataDecoder;
class IMemAPI;

/// The library file behind the FILE list of a library window: a ".VX9" file of one record for each row.
///
/// The console keeps one file side for each kind of library, so every open window of a kind shows the same rows: the
/// windows of a kind share one file, its name and whether it holds unsaved changes.
class CLibTemplateFile : public NS_Utilities::TDocuSaveLoad {
public:
    CLibTemplateFile();
    ~CLibTemplateFile() override;

    QString DSL_documentTitle() override { return "Scene Memory"; }
    void DSL_reserved() override {}
    /// A trial read: only whether the file holds this kind of library.
    HRESULT DSL_okToLoad(QWidget* parent, int context, QFile& file) override;
    HRESULT DSL_write(QDataStream& stream, int typeIndex) override;
    HRESULT DSL_read(QDataStream& stream, int) override { return readLibrary(stream, true); }
    void DSL_clearDocument(int typeIndex) override;
    void DSL_documentLoaded(const QString& path) override;
    const char* DSL_applicationName() override { return "VX9T Editor"; }
    QString DSL_documentKind() override;

    void attachList(CListWidge* list);
    void attachMemAPI(IMemAPI* memory) { m_memory = memory; }
    void attachDisplay(CLabelDisplay* display);
    void fillFileList(int kind);

    /// Asks for a file and opens it.
    void openFile();
    /// What opening does once the file is chosen. A file that is refused leaves the rows and the name as they were.
    HRESULT openFile(const QString& path);
    /// False when the user keeps the file; `clear` empties the rows and forgets the file.
    bool closeFile(bool clear);
    /// What closing the window does: the rows stay with another window of the kind, else they are cleared.
    bool closeWindow();
    void saveFile();
    void saveFileAs();
    void markDirty();
    bool hasData();
    void showFileName();
    /// -1 for a kind that does not exist.
    int recordType() const;
    bool isCompatibleRecordType(int type) const;
    HRESULT readLibrary(QDataStream& stream, bool apply);
    bool decodeRecords(CQdfDataDecoder& decoder, int type, bool apply);

private:
    void refuseData();
    void save(HRESULT (TDocuSaveLoad::*how)(QWidget*, int));
    bool letGo(bool clear);
    /// The other files of the same kind on the same console.
    std::vector<CLibTemplateFile*> siblings() const;
    /// Gives the other windows of the kind this file's name and flags.
    void shareState();
    void takeStateOf(const CLibTemplateFile& other);
    /// Takes the name and flags of the file that the kind's last window left behind.
    void takeLeftFile();
    static void forgetLeftFile(const IMemAPI* memory, int kind);

    QPointer<CListWidge> m_list;
    IMemAPI* m_memory = nullptr;
    QPointer<CLabelDisplay> m_display;
    int m_kind = 0;
};
