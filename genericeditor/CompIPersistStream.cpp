/*
 * Loads and saves the console document through the host's stream. Both directions first offer the
 * stream to the console library, and E_NOTIMPL selects the fallback, where the document passes
 * through a byte array and a length-prefixed frame. Without memory, Save fails on any thread,
 * while Load moves from another thread to the GUI thread and tries again.
 */
#include "genericeditor/CompIPersistStream.h"

#include "genericeditor/Module.h"
#include "genericeditor/TSimpleMarshaller.h"
#include "memapi/MemoryAccess.h"
#include "utilities/Threads.h"

#include <QDataStream>
#include <QtEndian>

namespace {

constexpr uint64_t kAnnouncedSizeMax = 0x01000000;
/// A damaged length must not decide how much memory is taken, so the body is read in pieces.
constexpr uint32_t kPieceSize = 0x10000;

class IPersistStream_Load_params final : public TSimpleMarshaller {
public:
    IPersistStream_Load_params(IPersistStream& target, IStream* stream)
        : TSimpleMarshaller(&target), m_persistStream(target), m_stream(stream)
    {
    }

private:
    void call() override { m_persistStream.Load(m_stream.get()); }

    IPersistStream& m_persistStream;
    // Holds a reference, so that the stream is still there when the posted call runs, after the
    // host's own call may have returned.
    ComPtr<IStream> m_stream;
};

// A stream may report S_OK for fewer bytes than were asked for. The count turns that into the "no"
// of yesOrNo, so callers compare with S_OK.
HRESULT readAll(IStream& stream, void* data, uint32_t size)
{
    uint32_t count = 0;
    const HRESULT result = stream.Read(data, size, &count);
    return result == S_OK ? yesOrNo(count == size) : result;
}

HRESULT writeAll(IStream& stream, const void* data, uint32_t size)
{
    uint32_t count = 0;
    const HRESULT result = stream.Write(data, size, &count);
    return result == S_OK ? yesOrNo(count == size) : result;
}

HRESULT readFrame(IStream& stream, QByteArray& body)
{
    quint32_be length(0);
    HRESULT result = readAll(stream, &length, sizeof length);
    while (result == S_OK && body.size() < length) {
        // With a length of 0x18000, the first piece is 0x10000 bytes and the second 0x8000. The
        // body never grows more than one piece beyond what was really read, and a length of 0
        // leaves it empty.
        const auto piece = uint32_t(std::min<qsizetype>(length - body.size(), kPieceSize));
        body.resize(body.size() + piece);
        result = readAll(stream, body.end() - piece, piece);
    }
    return result;
}

HRESULT writeFrame(IStream& stream, const QByteArray& body)
{
    const quint32_be length(uint32_t(body.size()));
    const HRESULT result = writeAll(stream, &length, sizeof length);
    return result == S_OK ? writeAll(stream, body.data(), length) : result;
}

} // namespace

HRESULT CompIPersistStream::GetClassID(GUID* out)
{
    if (out)
        *out = Module::kComponentClass;
    return yesOrNo(out);
}

HRESULT CompIPersistStream::GetSizeMax(uint64_t* out)
{
    if (out)
        *out = kAnnouncedSizeMax;
    return yesOrNo(out);
}

HRESULT CompIPersistStream::Load(IStream* stream)
{
    IMemAPI* memory = m_component.memory();
    if (!stream || (!memory && NS_Utilities::mainThreadRunning()))
        return E_FAIL;
    // On the GUI thread Load starts from the top. If there is still no memory, the check above
    // fails it, so it is not posted twice.
    if (!memory)
        return TSimpleMarshaller::post(std::make_unique<IPersistStream_Load_params>(*this, stream));
    if (const HRESULT result = memory->MAPI_loadIStream(stream); result != E_NOTIMPL)
        return result;

    QByteArray body;
    if (const HRESULT result = readFrame(*stream, body); result != S_OK)
        return result;
    QDataStream document(body);
    // Save sets the same version. Both must stay alike, whichever Qt is in use, or stored
    // documents could no longer be read.
    document.setVersion(QDataStream::Qt_3_3);
    return memory->MAPI_loadViaStream(document);
}

HRESULT CompIPersistStream::Save(IStream* stream, bool clearDirty)
{
    IMemAPI* memory = m_component.memory();
    if (!stream || !memory)
        return E_FAIL;
    if (const HRESULT result = memory->MAPI_saveIStream(stream); result != E_NOTIMPL)
        return result;

    // Held to the end, or a change from the desk that comes too late for the file would be marked as saved.
    const TMemoryLock lock(*memory);
    QByteArray body;
    QDataStream document(&body, QIODevice::WriteOnly);
    document.setVersion(QDataStream::Qt_3_3);
    HRESULT result = memory->MAPI_saveViaStream(document);
    if (result == S_OK)
        result = writeFrame(*stream, body);
    // The document counts as saved only when the whole frame has been written.
    if (result == S_OK && clearDirty)
        m_component.setDocumentDirty(false);
    return result;
}
