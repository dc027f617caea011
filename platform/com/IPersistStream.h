#pragma once

#include "platform/com/IUnknown.h"

/// A sequence of bytes. The counts that it reports back may be null.
class VX9T_EXPORT IStream : public IUnknown {
public:
    static constexpr GUID iid{0x0000000C, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    /// At its end a stream gives fewer bytes than were asked for, with S_FALSE or with S_OK.
    virtual HRESULT Read(void* data, uint32_t size, uint32_t* bytesRead) = 0;
    virtual HRESULT Write(const void* data, uint32_t size, uint32_t* bytesWritten) = 0;

protected:
    ~IStream() = default;
};

/// An object that keeps its document in a stream of its host's.
class VX9T_EXPORT IPersistStream : public IUnknown {
public:
    static constexpr GUID iid{0x00000109, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    virtual HRESULT GetClassID(GUID* out) = 0;
    /// S_OK when there are unsaved changes.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
    virtual HRESULT GetSizeMax(uint64_t* out) = 0;

protected:
    ~IPersistStream() = default;
};
