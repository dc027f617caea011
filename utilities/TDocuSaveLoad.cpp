/*
 * Saves and loads a document and asks about unsaved changes, while the derived class reads and
 * writes the body. Saving finds a name if the document has no file, writes through writeFile and
 * ends in conclude, which settles the saved and dirty flags. Loading has the current document
 * given up, then chooses, opens and tests a file before it clears and reads, and also ends in
 * conclude. Dialogs run the event loop, in which the document may be destroyed, so a weak pointer
 * is taken beforehand and tested before the work goes on.
 */
#include "utilities/TDocuSaveLoad.h"

#include "utilities/MessageBox.h"
#include "utilities/Questions.h"
#include "utilities/Widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace NS_Utilities {
namespace {

constexpr int kNativeType = 0;
constexpr int kVersionField = 1;
constexpr int kKindField = 3;

// Empty parts are dropped before counting: "a;2.5;b;Show" gives version "2.5" and kind "Show", but
// "a;;b;Show" has three fields left and yields an empty list. A non-empty list can therefore be
// indexed up to kKindField.
QStringList headerFields(const QVariant& header)
{
    const QStringList fields = header.toString().split(';', Qt::SkipEmptyParts);
    return fields.size() > kKindField ? fields : QStringList();
}

/// Qt keeps no reason when the system writes only part of what it is given, as on a full disk. Writing once more, to
/// a file that is given up anyway, has the system refuse outright, and say why.
QString reasonOfFailure(QSaveFile& file)
{
    // A commit that fails has closed the file, and kept its reason.
    if (file.isOpen()) {
        file.write(QByteArray(1, '\0'));
        file.flush();
    }
    return file.error() != QFileDevice::NoError ? "\n\n" + file.errorString() : QString();
}

/// Not QFileDialog's static functions, whose dialog lives on the stack: a parent closed while it is open would delete
/// it a second time.
QString chooseFile(QWidget* parent, const QString& caption, const QString& start, const QString& filters,
                   QString& chosenFilter, QFileDialog::AcceptMode mode)
{
    // The QPointer turns null if the parent deletes the dialog during exec(). The result is then
    // empty, as for a cancel, and chosenFilter is left as it was.
    const QPointer dialog = new QFileDialog(parent, caption, start, filters);
    dialog->setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    else
        dialog->setFileMode(QFileDialog::ExistingFile);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    const QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    chosenFilter = dialog->selectedNameFilter();
    delete dialog.data();
    return path;
}

QDataStream& inFileFormat(QDataStream& stream)
{
    // Reading and writing both pass through here, so they agree on one layout. Another version
    // would change the bytes written and how existing files are read.
    stream.setVersion(QDataStream::Qt_3_3);
    return stream;
}

} // namespace

HRESULT TDocuSaveLoad::DSL_save(QWidget* parent, int)
{
    parent = dialogParent(parent);
    QString name = DSL_documentName();
    const std::weak_ptr alive = lifetime();
    // A document goes back to the very file that it came from, whatever that is called.
    if (m_saved) {
        const HRESULT written = writeFile(parent, name, kNativeType);
        return alive.expired() ? E_ABORT : conclude(written, name, kNativeType);
    }

    QString filter;
    // The name may still change its extension, so the overwrite question is ours to ask.
    name = chooseFile(parent, tr("Choose a filename to save under"),
                      QDir(startFolder()).filePath(QFileInfo(name).fileName()), DSL_prompt(), filter,
                      QFileDialog::AcceptSave);
    if (name.isEmpty() || alive.expired())
        return E_ABORT;
    rememberFolder(name);
    // This may change the name, so the test for an existing file has to come after it.
    const int typeIndex = DSL_appendExt(name, filter);
    if (QFile::exists(name) && !mayOverwrite(parent, name)) {
        if (alive.expired())
            return E_ABORT;
        reportError(parent, tr("Document \"%1\" not saved.").arg(name));
        // A refused overwrite counts as a failed save, not as a cancel: conclude marks the
        // document dirty and without a file.
        return alive.expired() ? E_ABORT : conclude(E_FAIL, name, typeIndex);
    }
    if (alive.expired())
        return E_ABORT;
    const HRESULT written = writeFile(parent, name, typeIndex);
    return alive.expired() ? E_ABORT : conclude(written, name, typeIndex);
}

HRESULT TDocuSaveLoad::DSL_saveAs(QWidget* parent, int context)
{
    // The cleared flag is what makes DSL_save ask for a name instead of writing to the current
    // file.
    m_saved = false;
    return DSL_save(parent, context);
}

HRESULT TDocuSaveLoad::DSL_okToLoad(QWidget* parent, int, QFile& file)
{
    if (file.open(QIODevice::ReadOnly))
        return S_OK;
    reportError(dialogParent(parent),
                tr("Could not open '%1' for reading: %2").arg(file.fileName(), file.errorString()));
    return E_FAIL;
}

HRESULT TDocuSaveLoad::DSL_load(QWidget* parent, int context)
{
    parent = dialogParent(parent);
    // Answering No clears the dirty flag, so the old value is needed to bring it back: true &&
    // !false gives dirty again. After Yes and a native save m_saved is true and the document stays
    // clean; after an export it is still false, and the changes still count as unsaved.
    const bool wasDirty = m_dirty;
    const std::weak_ptr alive = lifetime();
    if (const HRESULT result = DSL_discardCurrentDocument(parent, context); result != S_OK || alive.expired())
        return alive.expired() ? E_ABORT : result;
    // Changes that the user was ready to lose are still there until another document has taken their place.
    m_dirty = wasDirty && !m_saved;

    QString filter;
    QString path = chooseFile(parent, tr("Choose a document to load"), startFolder(), DSL_prompt(), filter,
                              QFileDialog::AcceptOpen);
    if (path.isEmpty() || alive.expired())
        return E_ABORT;
    const int typeIndex = DSL_appendExt(path, filter);
    return DSL_loadFile(parent, context, path, typeIndex);
}

HRESULT TDocuSaveLoad::DSL_loadFile(QWidget* parent, int context, const QString& path, int typeIndex)
{
    rememberFolder(path);
    QFile file(path);
    const std::weak_ptr alive = lifetime();
    if (const HRESULT result = DSL_okToLoad(parent, context, file); FAILED(result) || alive.expired())
        return alive.expired() ? E_ABORT : result;
    // The test reads from a stream of its own, and the file is rewound afterwards so that DSL_read
    // starts at the first byte again.
    if (QDataStream probe(&file); DSL_loadTest(inFileFormat(probe), typeIndex) != S_OK) {
        if (!alive.expired())
            reportError(dialogParent(parent), tr("Different Kinds of Data!"));
        return alive.expired() ? E_ABORT : E_FAIL;
    }
    file.seek(0);

    // The old contents are given up here, so the checks that can refuse the file come before. A
    // read that fails from now on leaves the document marked dirty and without a file.
    DSL_clearDocument(typeIndex);
    // Lets pending events such as repaints run on the cleared document, but holds back user input.
    // The document may still be destroyed by one of them, hence the test that follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (alive.expired())
        return E_ABORT;
    QDataStream stream(&file);
    const HRESULT read = DSL_read(inFileFormat(stream), typeIndex);
    return alive.expired() ? E_ABORT : conclude(read, path, typeIndex);
}

HRESULT TDocuSaveLoad::DSL_loadTest(QDataStream&, int)
{
    // Accepts whatever could be opened, unless the derived class overrides the test.
    return S_OK;
}

HRESULT TDocuSaveLoad::DSL_discardCurrentDocument(QWidget* parent, int context)
{
    if (!cancelPopupWidgets())
        return E_ABORT;
    if (!m_dirty)
        return S_OK;

    parent = dialogParent(parent);
    const std::weak_ptr alive = lifetime();
    const auto answer = runMessageBox(QMessageBox::Question, parent, caption(parent, tr("Save Changes...")),
                                      tr("Save changes to ") + DSL_documentName() + '?',
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (alive.expired())
        return E_ABORT;
    switch (answer) {
    case QMessageBox::Yes:
        // The result of the save decides: a cancelled file dialog or a failed write is passed on,
        // and the caller keeps the document.
        return DSL_save(parent, context);
    case QMessageBox::No:
        m_saved = m_dirty = false;
        return S_OK;
    default:
        // Reached by Cancel, and also when the box is closed without an answer, since Cancel is
        // its escape button.
        return E_ABORT;
    }
}

bool TDocuSaveLoad::DSL_checkFileFormat(const QString& kind, const QVariant& header)
{
    const QStringList fields = headerFields(header);
    return !fields.isEmpty() && fields[kKindField] == kind;
}

bool TDocuSaveLoad::DSL_checkFileFormat(const float& version, const QVariant& header)
{
    // Only the whole part counts: 2.7 matches 2.1 but not 3.0. Text that is not a number reads as
    // 0.
    const QStringList fields = headerFields(header);
    return !fields.isEmpty() && std::trunc(fields[kVersionField].toFloat()) == std::trunc(version);
}

void TDocuSaveLoad::DSL_registerExtension(const QString& extension, const QString& description)
{
    // Both lists grow together, and the position in them is the type index. The native type must
    // therefore be registered first.
    m_extensions.append(extension);
    m_descriptions.append(description);
}

void TDocuSaveLoad::DSL_replaceExtension(int index, const QString& extension)
{
    if (index >= 0 && index < m_extensions.size())
        m_extensions[index] = extension;
}

QString TDocuSaveLoad::DSL_documentName()
{
    // The name is stored, so the counter moves once for each name given: the first call yields
    // "Untitled 1", and later calls repeat it while m_fileName is kept.
    if (m_fileName.isEmpty())
        m_fileName = tr("Untitled %1").arg(m_untitledCounter++);
    return m_fileName;
}

QString TDocuSaveLoad::DSL_shownName() const
{
    return m_fileName.isEmpty() ? tr("Untitled %1").arg(m_untitledCounter) : m_fileName;
}

QString TDocuSaveLoad::DSL_prompt() const
{
    QStringList entries;
    // ".shw" described as "Show" becomes "Show( *.shw)". DSL_appendExt later finds the type by
    // looking for the extension in this text.
    for (int type = 0; type < m_extensions.size(); ++type)
        entries.append(m_descriptions[type] + "( *" + m_extensions[type] + ')');
    return entries.join(";;");
}

int TDocuSaveLoad::DSL_appendExt(QString& name, const QString& chosenFilter) const
{
    // The first registered extension that occurs in the filter wins. Without a match the native
    // type and its extension are used.
    const auto chosen = std::ranges::find_if(
        m_extensions, [&](const QString& extension) { return chosenFilter.contains(extension, Qt::CaseInsensitive); });
    const bool known = chosen != m_extensions.end();
    const QString extension = known ? *chosen : DSL_defaultExt();

    // File names are case-sensitive: respelling the extension of an existing file would name another one.
    if (!name.endsWith(extension, Qt::CaseInsensitive) || !QFile::exists(name)) {
        // Only a dot after the last slash starts an extension: "/a/show.old" becomes
        // "/a/show.shw", while "/a.b/show" keeps its folder and becomes "/a.b/show.shw".
        if (const qsizetype dot = name.lastIndexOf('.'); dot > name.lastIndexOf('/'))
            name.truncate(dot);
        name += extension;
    }
    return known ? int(chosen - m_extensions.begin()) : kNativeType;
}

QString TDocuSaveLoad::startFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist; the home folder then takes its
    // place.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TDocuSaveLoad::rememberFolder(const QString& path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
}

QWidget* TDocuSaveLoad::dialogParent(QWidget* parent)
{
    // Without a parent, a document that is itself a widget owns its dialogs; otherwise they have
    // none.
    return parent ? parent : dynamic_cast<QWidget*>(this);
}

QString TDocuSaveLoad::caption(QWidget* parent, const QString& fallback)
{
    // "[*]" is where Qt puts a window's modified mark.
    const QString base = parent ? parent->window()->windowTitle().remove("[*]") : fallback;
    const QString kind = DSL_documentKind();
    // A window titled "Editor" and the kind "Show" give "Editor - Show"; if either is empty, the
    // other stands alone.
    return base.isEmpty() || kind.isEmpty() ? base + kind : base + tr(" - %1").arg(kind);
}

void TDocuSaveLoad::reportError(QWidget* parent, const QString& text)
{
    showError(parent, caption(parent, DSL_documentTitle()), text);
}

bool TDocuSaveLoad::mayOverwrite(QWidget* parent, const QString& name)
{
    // Yes is the default button here, but escape still answers No.
    return runMessageBox(QMessageBox::Question, parent, caption(parent, tr("Overwrite File?")),
                         tr("A file called %1 already exists. Do you want to overwrite it?").arg(name),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

HRESULT TDocuSaveLoad::writeFile(QWidget* parent, const QString& name, int typeIndex)
{
    // The data goes to a temporary file that replaces the old one only in commit(). The returns
    // before that discard it and leave the old file as it was.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        reportError(parent, tr("Could not open '%1' for writing: %2").arg(name, file.errorString()));
        return E_FAIL;
    }
    QDataStream stream(&file);
    if (const HRESULT result = DSL_write(inFileFormat(stream), typeIndex); result != S_OK)
        return result;
    // commit() does not notice when the last buffered bytes fail to reach the disk, so flush them first.
    if (stream.status() != QDataStream::Ok || !file.flush() || !file.commit()) {
        reportError(parent, tr("Document \"%1\" not saved.").arg(name) + reasonOfFailure(file));
        return E_FAIL;
    }
    return S_OK;
}

HRESULT TDocuSaveLoad::conclude(HRESULT result, const QString& path, int typeIndex)
{
    // Results other than S_OK count as failure, even those that FAILED() would let pass. A
    // successful export leaves both flags alone, since the document's own file still lacks the
    // changes.
    if (result != S_OK) {
        m_saved = false;
        m_dirty = true;
    } else if (typeIndex == kNativeType) {
        DSL_documentLoaded(path);
    }
    return result;
}

} // namespace NS_Utilities
