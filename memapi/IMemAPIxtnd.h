#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

class QString;

/// The console's effect rack, from IMemAPI::MAPI_extension. Units count from 0.
class VX9T_EXPORT IMemAPIxtnd {
public:
    /// With a `name`, returns that effect's raw type; without, turns `*type` from a raw type into its code.
    virtual int MAPI_effectType(const char* name, int* type, HRESULT* err) = 0;
    virtual HRESULT MAPI_unitEffectName(int unit, QString* out) = 0;
    virtual HRESULT MAPI_effectIOType(QString* out, int rawType) = 0;
    virtual HRESULT MAPI_requestEffectType(int codePlusOne, int unit) = 0;
    /// Describes one slot of the generic effect window.
    virtual HRESULT MAPI_effectParameterInfo(int* table, int* knob, QString* label, int* element, int* code, int unit,
                                             bool* visible) = 0;

protected:
    ~IMemAPIxtnd() = default;
};
