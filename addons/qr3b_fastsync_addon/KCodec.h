#pragma once

#include "interfaces/KICodec.h"

#include <memory>

/// The fast synchronisation's codec. One thread at a time uses an object.
class KCodec : public StdKIUnknown<KICodec> {
public:
    static constexpr int kCodecId = 0x52696675;
    /// What maxCompressedSize() adds to a length.
    static constexpr int kHeadroom = 1024;

    KCodec() { init(); }

    HRESULT QueryInterface(const GUID&, void**) override { return E_FAIL; }
    HRESULT maxCompressedSize(int length, int* out) override;
    HRESULT codecId(int* out) override;
    HRESULT compress(const unsigned char* source, unsigned length, unsigned char* destination, int* outLength) override;
    HRESULT decompress(const unsigned char* source, unsigned length, unsigned char* destination,
                       int* outLength) override;
    HRESULT releaseWorkMemory() override;
    void init() override;

private:
    /// The compressor's hash table, from the first compression on.
    std::unique_ptr<uint32_t[]> m_workMemory;
};
