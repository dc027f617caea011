#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <memory>

class QFile;
class QWidget;

namespace NS_Utilities {

/// Gives a document class its save and load behaviour: flags, file name, dialogs, questions and error boxes. The
/// derived class supplies the body and must register at least one file type; the first is its native one, and
/// saving in another is an export. `context` is passed through unchanged. Test results with aborted() for a cancel.
class VX9T_EXPORT TDocuSaveLoad {
    Q_DECLARE_TR_FUNCTIONS(TDocuSaveLoad)

public:
    virtual ~TDocuSaveLoad() = default;

    virtual QString DSL_documentTitle() = 0;
    virtual void DSL_reserved() = 0;
    /// Asks for a name unless the document has a file. The old file stays as it is unless all of the new is written.
    virtual HRESULT DSL_save(QWidget* parent, int context);
    /// Opens `file` for reading, or tells the user why it cannot.
    virtual HRESULT DSL_okToLoad(QWidget* parent, int context, QFile& file);
    virtual HRESULT DSL_load(QWidget* parent, int context);
    virtual HRESULT DSL_saveAs(QWidget* parent, int context);
    virtual bool DSL_documentDirty() const { return m_dirty; }
    virtual bool DSL_documentSaved() const { return m_saved; }
    virtual HRESULT DSL_write(QDataStream& stream, int typeIndex) = 0;
    virtual HRESULT DSL_read(QDataStream& stream, int typeIndex) = 0;
    /// Asked before anything is cleared: S_OK when the stream holds this kind of document.
    virtual HRESULT DSL_loadTest(QDataStream& stream, int typeIndex);
    virtual void DSL_clearDocument(int typeIndex) = 0;
    /// The document now belongs to `path`: keep the name, clear dirty and set saved.
    virtual void DSL_documentLoaded(const QString& path) = 0;
    virtual const char* DSL_applicationName() = 0;
    virtual QString DSL_documentKind() { return {}; }

    void DSL_setDocumentDirty(bool dirty) { m_dirty = dirty; }

    // A header is a text of at least four fields separated by ";": the second is the version, the fourth the kind.
    static bool DSL_checkFileFormat(const QString& kind, const QVariant& header);
    static bool DSL_checkFileFormat(const float& version, const QVariant& header);

protected:
    void DSL_setDocumentSaved(bool saved) { m_saved = saved; }
    /// `extension` includes its dot.
    void DSL_registerExtension(const QString& extension, const QString& description);
    void DSL_replaceExtension(int index, const QString& extension);
    /// The file name; a document without one is given the next untitled name.
    QString DSL_documentName();
    /// The name that DSL_documentName gives, without giving it: a title may show it before anything asks for it.
    QString DSL_shownName() const;
    /// Offers to save unsaved changes. S_OK when the document may go.
    HRESULT DSL_discardCurrentDocument(QWidget* parent, int context);
    /// What DSL_load does once it has a file name. A file that is refused leaves the document untouched.
    HRESULT DSL_loadFile(QWidget* parent, int context, const QString& path, int typeIndex = 0);

    QString m_fileName;
    /// Expires with the document. Its dialogs and questions run the event loop, in which the window that owns the
    /// document may be closed; a caller that goes on afterwards tests this first.
    std::weak_ptr<const void> lifetime() const { return m_life; }

private:
    QString DSL_prompt() const;
    int DSL_appendExt(QString& name, const QString& chosenFilter) const;
    QString DSL_defaultExt() const { return m_extensions.value(0); }

    /// Where the file dialogs start: in the folder used last, or at first in the user's documents.
    QString startFolder() const;
    void rememberFolder(const QString& path);
    QWidget* dialogParent(QWidget* parent);
    QString caption(QWidget* parent, const QString& fallback);
    void reportError(QWidget* parent, const QString& text);
    bool mayOverwrite(QWidget* parent, const QString& name);
    HRESULT writeFile(QWidget* parent, const QString& name, int typeIndex);
    HRESULT conclude(HRESULT result, const QString& path, int typeIndex);

    std::atomic<bool> m_dirty = false; ///< a change may come from any thread
    bool m_saved = false;
    QStringList m_extensions;
    QStringList m_descriptions;
    int m_untitledCounter = 1;
    QString m_lastFolder;
    std::shared_ptr<const char> m_life = std::make_shared<const char>();
};

} // namespace NS_Utilities
