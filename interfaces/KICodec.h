#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Result.h"

#include <atomic>

/// The counted root of the second console family's interfaces.
class KIUnknown {
public:
    virtual HRESULT QueryInterface(const GUID& interfaceId, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~KIUnknown() = default;
};

/// Reference counting for an object that implements `Interface`. It starts with one reference and deletes itself
/// with the last.
template <typename Interface>
class StdKIUnknown : public Interface {
public:
    uint32_t AddRef() override { return uint32_t(++m_references); }

    uint32_t Release() override
    {
        const int32_t count = --m_references;
        if (count == 0)
            delete this;
        return uint32_t(count);
    }

protected:
    virtual ~StdKIUnknown() = default;
    void resetReferences() { m_references = 1; }

private:
    std::atomic<int32_t> m_references = 1;
};

/// A block compressor of the fast synchronisation, which a host finds by FastSyncCodecUuid. Lengths are in bytes.
class KICodec : public KIUnknown {
public:
    /// How much room compress() may need for `length` bytes.
    virtual HRESULT maxCompressedSize(int length, int* out) = 0;
    virtual HRESULT codecId(int* out) = 0;
    /// kCodecOverrun when the data does not shrink.
    virtual HRESULT compress(const unsigned char* source, unsigned length, unsigned char* destination,
                             int* outLength) = 0;
    /// `destination` must hold the whole block; kCodecDamaged for a stream that no compressor made.
    virtual HRESULT decompress(const unsigned char* source, unsigned length, unsigned char* destination,
                               int* outLength) = 0;
    virtual HRESULT releaseWorkMemory() = 0;
    virtual void init() = 0;

protected:
    virtual ~KICodec() = default;
};

inline constexpr GUID FastSyncCodecUuid{0xA66A9A88, 0xF9E5, 0x4454, 0x89, 0x30, 0xCE, 0xB6, 0x78, 0x09, 0xD7, 0x5D};

/// The four characters of codecId() that stand for no codec at all.
inline constexpr int kNoCodecId = 0x4E4F4E45;
inline constexpr HRESULT kCodecOverrun = -4101;
inline constexpr HRESULT kCodecDamaged = -4102;
