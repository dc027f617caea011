#pragma once

#include "utilities/TDocuSaveLoad.h"

#include <QPointer>

class CLabelDisplay;
class CListWidge;
class CQdfDataDecoder;
class IMemAPI;

/// The library file behind the FILE list of a library window: a ".VX9" file of one record for each row.
class CLibTemplateFile : public NS_Utilities::TDocuSaveLoad {
public:
    CLibTemplateFile();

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
    void saveFile();
    void saveFileAs();
    void markDirty() { DSL_setDocumentDirty(true); }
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

    QPointer<CListWidge> m_list;
    IMemAPI* m_memory = nullptr;
    QPointer<CLabelDisplay> m_display;
    int m_kind = 0;
};
