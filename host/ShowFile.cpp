#include "host/ShowFile.h"

#include "host/EditorSession.h"
#include "utilities/Questions.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

constexpr QByteArrayView kMark = "VX9TSHOW";
constexpr int kNoContext = 0;

} // namespace

ShowFile::ShowFile(EditorSession& editor, QWidget* window) : m_editor(editor), m_window(window), m_layout(editor.site())
{
    DSL_registerExtension(".vx9t", tr("VX9T show "));
    QBuffer buffer(&m_newShow);
    buffer.open(QIODevice::WriteOnly);
    m_editor.save(buffer);
}

bool ShowFile::isModified() const
{
    return m_writeUnconfirmed || m_editor.isDirty() || m_layout.changed();
}

bool ShowFile::isModifiedWhenChecked() const
{
    return m_writeUnconfirmed || m_editor.isDirty() || m_layout.changedWhenChecked();
}

QString ShowFile::displayName() const
{
    // The title is shown before a show given at the start is opened, which must not use up "Untitled 1".
    return QFileInfo(DSL_shownName()).fileName();
}

void ShowFile::setFlags()
{
    DSL_setDocumentDirty(isModified());
    DSL_setDocumentSaved(m_hasFile);
}

bool ShowFile::mayDiscard()
{
    setFlags();
    return DSL_discardCurrentDocument(m_window, kNoContext) == S_OK;
}

void ShowFile::startNew()
{
    QBuffer buffer(&m_newShow);
    buffer.open(QIODevice::ReadOnly);
    if (mayDiscard() && m_editor.load(buffer)) {
        m_layout.awaitReopen();
        m_fileName.clear();
        m_hasFile = m_writeUnconfirmed = false;
    }
}

void ShowFile::open()
{
    setFlags();
    DSL_load(m_window, kNoContext);
}

void ShowFile::open(const QString& path)
{
    DSL_loadFile(m_window, kNoContext, QFileInfo(path).absoluteFilePath());
}

void ShowFile::save()
{
    setFlags();
    DSL_save(m_window, kNoContext);
}

void ShowFile::saveAs()
{
    DSL_saveAs(m_window, kNoContext);
}

HRESULT ShowFile::DSL_write(QDataStream& stream, int)
{
    m_writeUnconfirmed = true;
    stream.writeRawData(kMark.data(), kMark.size());
    // As an error of the stream, so that the mixin keeps the old file and tells the user.
    if (!m_editor.save(*stream.device()))
        stream.setStatus(QDataStream::WriteFailed);
    return S_OK;
}

HRESULT ShowFile::DSL_loadTest(QDataStream& stream, int)
{
    return yesOrNo(stream.device()->read(kMark.size()) == kMark);
}

HRESULT ShowFile::DSL_read(QDataStream& stream, int)
{
    stream.skipRawData(kMark.size());
    if (m_editor.load(*stream.device())) {
        m_layout.awaitReopen();
        return S_OK;
    }
    const QString path = static_cast<QFile*>(stream.device())->fileName();
    NS_Utilities::showError(
        m_window, DSL_applicationName(),
        tr("'%1' is damaged or incomplete and was not opened. Nothing has been changed.").arg(path));
    return E_FAIL;
}

void ShowFile::DSL_documentLoaded(const QString& path)
{
    m_fileName = path;
    m_hasFile = true;
    m_writeUnconfirmed = false;
    // After a save. The windows of a show that is being opened come later, and are kept when they are there.
    m_layout.keep();
}
