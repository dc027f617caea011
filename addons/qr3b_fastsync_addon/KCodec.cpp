/*
 * Wraps the FastSync functions in a codec interface that answers with HRESULTs. The first
 * compression of a non-empty block allocates a hash table, which later calls reuse until
 * releaseWorkMemory() or init() frees it; decompression works without one. An empty block succeeds
 * with length 0, even with null buffers.
 */
#include "addons/qr3b_fastsync_addon/KCodec.h"

#include "addons/qr3b_fastsync_addon/FastSync.h"

#include <limits>
#include <new>

HRESULT KCodec::maxCompressedSize(int length, int* out)
{
    // Subtracting on the limit's side keeps the sum below from overflowing: the longest accepted
    // length is 2147483647 - 1024 = 2147482623.
    if (!out || length < 0 || length > std::numeric_limits<int>::max() - kHeadroom)
        return E_FAIL;
    *out = length + kHeadroom;
    return S_OK;
}

HRESULT KCodec::codecId(int* out)
{
    if (!out)
        return E_FAIL;
    *out = kCodecId;
    return S_OK;
}

HRESULT KCodec::compress(const unsigned char* source, unsigned length, unsigned char* destination, int* outLength)
{
    if (!outLength || (length != 0 && (!source || !destination)))
        return E_FAIL;
    if (!m_workMemory) {
        // Zeroed: an entry never filled names the first position, which is a true candidate whenever its bytes match.
        m_workMemory.reset(new (std::nothrow) uint32_t[FastSync::kHashEntries]());
        if (!m_workMemory)
            return kCodecDamaged;
    }
    *outLength = 0;
    if (length == 0)
        return S_OK;
    const std::optional written = FastSync::compress({source, length}, destination,
                                                     FastSync::HashTable(m_workMemory.get(), FastSync::kHashEntries));
    // Null means that the output would not have been shorter than the input; the caller gets a
    // result of its own for that, with the length left at 0.
    if (!written)
        return kCodecOverrun;
    *outLength = int(*written);
    return S_OK;
}

HRESULT KCodec::decompress(const unsigned char* source, unsigned length, unsigned char* destination, int* outLength)
{
    if (!outLength || (length != 0 && (!source || !destination)))
        return kCodecDamaged;
    *outLength = 0;
    if (length == 0)
        return S_OK;
    const std::optional produced = FastSync::decompress({source, length}, destination);
    if (!produced)
        return kCodecDamaged;
    *outLength = int(*produced);
    return S_OK;
}

HRESULT KCodec::releaseWorkMemory()
{
    // The next compression allocates and zeroes a new table.
    m_workMemory.reset();
    return S_OK;
}

void KCodec::init()
{
    resetReferences();
    m_workMemory.reset();
}
