#pragma once

#include "memapi/IMemAPI.h"

/// A cell with a value: the record of copy, paste and undo. In a stream it takes 10 bytes, in the order channel,
/// element, parameter, value, and records follow each other without a count.
struct TParamInfo : IMemAPI::TSingleBaseAddress {
    int32_t value = 0;
};

/// Where there is no whole record to read, the address is not valid.
struct VX9T_EXPORT TParamInfoReader : TParamInfo {
    explicit TParamInfoReader(QDataStream* stream);
    void read(QDataStream& stream);
};

/// Writes its record on construction, when it is given a stream.
struct VX9T_EXPORT TParamInfoWriter : TParamInfo {
    /// A negative `otherParameter` stands for the proxy's own.
    TParamInfoWriter(const TMemProxy& proxy, int cellValue, QDataStream* stream, short otherParameter = -1);
    TParamInfoWriter(const TParamInfo& info, QDataStream* stream);
    void write(QDataStream& stream) const;
};
