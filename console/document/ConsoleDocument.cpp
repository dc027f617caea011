/*
 * Passes reading and writing of the document on to the memory object and keeps the dirty flag,
 * which markDirty raises and a finished load lowers.
 */
#include "console/document/ConsoleDocument.h"

#include "console/model/DocumentFormat.h"
#include "memapi/StdIMemAPI.h"

namespace Console {

ConsoleDocument::ConsoleDocument(StdIMemAPI& memory) : m_memory(memory)
{
    DSL_registerExtension(".vx9tdoc", tr("Console document"));
}

HRESULT ConsoleDocument::DSL_write(QDataStream& stream, int)
{
    return m_memory.MAPI_saveViaStream(stream);
}

HRESULT ConsoleDocument::DSL_read(QDataStream& stream, int)
{
    return m_memory.MAPI_loadViaStream(stream);
}

HRESULT ConsoleDocument::DSL_loadTest(QDataStream& stream, int)
{
    // The parsed document is thrown away, so testing a file does not touch the memory object.
    return yesOrNo(readDocument(stream).has_value());
}

void ConsoleDocument::DSL_documentLoaded(const QString& path)
{
    m_fileName = path;
    DSL_setDocumentDirty(false);
    DSL_setDocumentSaved(true);
}

void ConsoleDocument::markDirty()
{
    // Only the first edit after the flag was lowered sends the signal.
    if (DSL_documentDirty())
        return;
    DSL_setDocumentDirty(true);
    emit madeDirty();
}

void ConsoleDocument::toggleBlinkOnOffState()
{
    m_memory.toggleBlinkState();
}

} // namespace Console
