#pragma once

#include "genericeditor/TSubObject.h"
#include "platform/com/IPersistStream.h"

/// Keeps the console document in the host's stream. Unless the console library uses that stream itself, the document
/// is framed: its length in four bytes, big-endian, and then its bytes.
class CompIPersistStream final : public TSubObject<IPersistStream> {
public:
    explicit CompIPersistStream(CompIMPInitialise& component) : TSubObject("CompIPersistStream", component) {}

    HRESULT GetClassID(GUID* out) override;
    HRESULT IsDirty() override { return yesOrNo(m_component.documentDirty()); }
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, bool clearDirty) override;
    HRESULT GetSizeMax(uint64_t* out) override;
};
