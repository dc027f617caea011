#include "addons/vx9t_libtemplate_addon/CLibTemplateFile.h"

#include "addons/vx9t_libtemplate_addon/CLibTemplateListItem.h"
#include "addons/vx9t_libtemplate_addon/LibraryKinds.h"
#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"
#include "console/coder/QdfCoder.h"
#include "memapi/IMemAPI.h"
#include "utilities/Questions.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/list/CListWidge.h"

#include <QFile>

namespace {

// The header of every library file, without a terminator.
constexpr char kHeader[] = "VX9T [WIN, 2.1.3.69]";
constexpr unsigned kHeaderLength = sizeof(kHeader) - 1;
/// A file holds one bank, which a show of at most 16 MiB holds with all the others: a larger one is not ours, and is
/// refused before it is read into memory.
constexpr qint64 kLargestFile = 16 << 20;

CBaseListItem* asLibraryRow(CListWidgeItem* row)
{
    return dynamic_cast<CBaseListItem*>(row);
}

/// Every library file that exists, on the GUI thread.
std::vector<CLibTemplateFile*>& libraryFiles()
{
    static std::vector<CLibTemplateFile*> files;
    return files;
}

/// The name and flags of a file whose last window went without closing it, as the scene window goes from another
/// page: the console keeps its rows, and the next window of the kind shows them under their name again.
struct LeftFile {
    const IMemAPI* memory;
    int kind;
    QString name;
    bool dirty;
    bool saved;
};

std::vector<LeftFile>& leftFiles()
{
    static std::vector<LeftFile> files;
    return files;
}

} // namespace

CLibTemplateFile::CLibTemplateFile()
{
    DSL_registerExtension(".VX9", tr("Console File."));
    libraryFiles().push_back(this);
}

CLibTemplateFile::~CLibTemplateFile()
{
    if (m_memory && siblings().empty() && (!m_fileName.isEmpty() || DSL_documentDirty())) {
        forgetLeftFile(m_memory, m_kind);
        leftFiles().push_back({m_memory, m_kind, m_fileName, DSL_documentDirty(), DSL_documentSaved()});
    }
    std::erase(libraryFiles(), this);
}

void CLibTemplateFile::forgetLeftFile(const IMemAPI* memory, int kind)
{
    std::erase_if(leftFiles(), [&](const LeftFile& left) { return left.memory == memory && left.kind == kind; });
}

void CLibTemplateFile::takeLeftFile()
{
    const auto left = std::ranges::find_if(
        leftFiles(), [&](const LeftFile& file) { return file.memory == m_memory && file.kind == m_kind; });
    if (left == leftFiles().end())
        return;
    // Rows that went meanwhile, with a show, leave nothing to name.
    if (hasData()) {
        m_fileName = left->name;
        DSL_setDocumentDirty(left->dirty);
        DSL_setDocumentSaved(left->saved);
        showFileName();
    }
    leftFiles().erase(left);
}

std::vector<CLibTemplateFile*> CLibTemplateFile::siblings() const
{
    std::vector<CLibTemplateFile*> others;
    if (!m_memory || !m_list)
        return others;
    for (CLibTemplateFile* other : libraryFiles()) {
        if (other != this && other->m_list && other->m_memory == m_memory && other->m_kind == m_kind)
            others.push_back(other);
    }
    return others;
}

void CLibTemplateFile::shareState()
{
    for (CLibTemplateFile* other : siblings()) {
        other->takeStateOf(*this);
        other->m_list->triggerUpdate();
    }
}

void CLibTemplateFile::takeStateOf(const CLibTemplateFile& other)
{
    m_fileName = other.m_fileName;
    DSL_setDocumentDirty(other.DSL_documentDirty());
    DSL_setDocumentSaved(other.DSL_documentSaved());
    // As the other window shows it: a name that its questions gave an untitled file is not shown there either.
    if (m_display && other.m_display)
        m_display->setText(other.m_display->text());
    else
        showFileName();
}

void CLibTemplateFile::markDirty()
{
    DSL_setDocumentDirty(true);
    shareState();
}

QString CLibTemplateFile::DSL_documentKind()
{
    const NSLibraryCommon::LibraryKindRow* row = NSLibraryCommon::kindRow(m_kind);
    return QString::fromLatin1(row ? row->documentWord : "???") + " Library";
}

int CLibTemplateFile::recordType() const
{
    const NSLibraryCommon::LibraryKindRow* row = NSLibraryCommon::kindRow(m_kind);
    return row ? row->recordType : -1;
}

bool CLibTemplateFile::isCompatibleRecordType(int type) const
{
    const NSLibraryCommon::LibraryKindRow* row = NSLibraryCommon::kindRow(m_kind);
    return row && (type == row->recordType || std::ranges::find(row->others, type) != row->others.end());
}

void CLibTemplateFile::attachList(CListWidge* list)
{
    m_list = list;
    if (list)
        list->setDoRecall(false);
}

void CLibTemplateFile::attachDisplay(CLabelDisplay* display)
{
    m_display = display;
    showFileName();
}

void CLibTemplateFile::fillFileList(int kind)
{
    m_kind = kind;
    if (!m_list)
        return;
    m_list->setContentType(kind);
    LibraryListFiller::Range rows = LibraryListFiller::probe(*m_list, m_memory, kind, 0);
    // The file keeps the entries from first + firstInFile on, where 0 counts as 1.
    rows.first += std::max(rows.firstInFile, 1);
    LibraryListFiller::fillRows(*m_list, m_memory, kind, rows, this);
    // The rows are those of the file that another window of the kind holds, or that the last one left.
    if (const std::vector others = siblings(); !others.empty())
        takeStateOf(*others.front());
    else
        takeLeftFile();
}

void CLibTemplateFile::showFileName()
{
    if (!m_display)
        return;
    const qsizetype slash = m_fileName.lastIndexOf('/');
    m_display->setText(m_fileName.isEmpty() ? QStringLiteral("NO FILE")
                       : slash > 0          ? m_fileName.mid(slash + 1)
                                            : m_fileName);
}

bool CLibTemplateFile::hasData()
{
    if (!m_list)
        return false;
    const RowList rows = m_list->visibleRows();
    return std::ranges::any_of(rows, [](CListWidgeItem* row) { return asLibraryRow(row) && row->isValid(); });
}

HRESULT CLibTemplateFile::DSL_write(QDataStream& stream, int)
{
    CQdfDataEncoder encoder;
    const int type = recordType();
    void* image = nullptr;
    unsigned size = 0;
    if (type >= 0 && encoder.Start(kHeader, kHeaderLength, uchar(type))) {
        for (CListWidgeItem* row : m_list ? m_list->visibleRows() : RowList()) {
            if (!asLibraryRow(row))
                continue;
            if (QByteArray bytes; row->getBuffer(bytes))
                encoder.SetData(uchar(type), short(row->number()), bytes.constData(), unsigned(bytes.size()));
            else if (!row->getDummyItem())
                encoder.SetData(uchar(type), short(row->number()), nullptr, 0);
        }
        image = encoder.End(&size);
    }
    if (!image) {
        // The mixin reports only what goes wrong on the disk.
        const auto* file = qobject_cast<QFileDevice*>(stream.device());
        NS_Utilities::showError(m_list, tr("Error"),
                                tr("Document \"%1\" not saved.").arg(file ? file->fileName() : DSL_documentName()));
        return E_FAIL;
    }
    stream.writeRawData(static_cast<const char*>(image), int(size));
    return S_OK;
}

HRESULT CLibTemplateFile::readLibrary(QDataStream& stream, bool apply)
{
    const qint64 size = stream.device() ? stream.device()->size() : 0;
    if (size == 0)
        return S_OK;
    if (size > kLargestFile) {
        refuseData();
        return E_FAIL;
    }
    QByteArray buffer(size, Qt::Uninitialized);
    if (stream.readRawData(buffer.data(), int(size)) != size)
        buffer.clear();
    CQdfDataDecoder decoder;
    if (!decoder.Start(0, buffer.constData(), unsigned(buffer.size()), 0)) {
        // A damaged or foreign file would otherwise read as one without records, and be overwritten on Save.
        refuseData();
        return E_FAIL;
    }
    return decodeRecords(decoder, recordType(), apply) ? S_OK : E_FAIL;
}

void CLibTemplateFile::refuseData()
{
    NS_Utilities::showError(m_list, tr("Error"), tr("Different Kinds of Data!"));
}

bool CLibTemplateFile::decodeRecords(CQdfDataDecoder& decoder, int type, bool apply)
{
    unsigned short recordType = 0;
    short number = 0;
    unsigned length = 0;
    while (const void* data = decoder.GetData(&recordType, &number, &length)) {
        if (recordType != type) {
            if (!isCompatibleRecordType(recordType)) {
                refuseData();
                return false;
            }
            continue;
        }
        if (length == 0 || !apply || !m_list)
            continue;
        const RowList rows = m_list->visibleRows();
        CBaseListItem* first = rows.empty() ? nullptr : asLibraryRow(rows.front());
        const int offset = first ? number - first->number() : -1;
        if (offset < 0 || size_t(offset) >= rows.size())
            continue;
        if (CListWidgeItem* row = rows[size_t(offset)]; asLibraryRow(row)) {
            row->setBuffer(QByteArray(static_cast<const char*>(data), qsizetype(length)));
            m_list->repaintItem(row);
        }
    }
    if (decoder.damaged()) {
        refuseData();
        return false;
    }
    return true;
}

HRESULT CLibTemplateFile::DSL_okToLoad(QWidget* parent, int context, QFile& file)
{
    if (TDocuSaveLoad::DSL_okToLoad(parent, context, file) < 0)
        return E_FAIL;
    QDataStream stream(&file);
    const HRESULT result = readLibrary(stream, false);
    file.seek(0);
    return result;
}

void CLibTemplateFile::DSL_clearDocument(int)
{
    if (m_list) {
        for (CListWidgeItem* row : m_list->visibleRows()) {
            if (asLibraryRow(row)) {
                row->setBuffer({});
                m_list->repaintItem(row);
            }
        }
    }
    DSL_setDocumentDirty(false);
}

void CLibTemplateFile::DSL_documentLoaded(const QString& path)
{
    m_fileName = path;
    DSL_setDocumentDirty(false);
    DSL_setDocumentSaved(true);
    showFileName();
}

void CLibTemplateFile::openFile()
{
    const std::weak_ptr alive = lifetime();
    DSL_load(m_list, 0);
    if (!alive.expired())
        shareState();
}

HRESULT CLibTemplateFile::openFile(const QString& path)
{
    const std::weak_ptr alive = lifetime();
    const HRESULT result = DSL_loadFile(m_list, 0, path);
    if (!alive.expired())
        shareState();
    return result;
}

void CLibTemplateFile::save(HRESULT (TDocuSaveLoad::*how)(QWidget*, int))
{
    if (!hasData()) {
        NS_Utilities::showError(m_list, tr("Message"), tr("There is currently no data to save"));
        return;
    }
    const std::weak_ptr alive = lifetime();
    const HRESULT result = (this->*how)(m_list, 0);
    if (alive.expired())
        return;
    if (result >= 0)
        showFileName();
    shareState();
}

void CLibTemplateFile::saveFile()
{
    save(&TDocuSaveLoad::DSL_save);
}

void CLibTemplateFile::saveFileAs()
{
    save(&TDocuSaveLoad::DSL_saveAs);
}

bool CLibTemplateFile::closeFile(bool clear)
{
    const std::weak_ptr alive = lifetime();
    const bool closed = letGo(clear);
    if (!alive.expired())
        shareState();
    return closed;
}

bool CLibTemplateFile::closeWindow()
{
    // Another window of the kind still shows the rows, but it may be closing too, as when the program quits.
    return closeFile(siblings().empty());
}

bool CLibTemplateFile::letGo(bool clear)
{
    if (!hasData())
        return true;
    if (!m_memory || m_memory->MAPI_ignoreIntermediateChanges() != S_OK) {
        // Any answer but a finished save or "No" keeps the rows: a save that failed would otherwise lose them.
        if (DSL_discardCurrentDocument(m_list, 0) != S_OK)
            return false;
    }
    if (clear) {
        DSL_clearDocument(0);
        m_fileName = QString();
        DSL_setDocumentSaved(false);
        showFileName();
        if (m_list)
            m_list->ClearAll();
    }
    return true;
}
