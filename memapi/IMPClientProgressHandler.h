#pragma once

#include "platform/Export.h"

/// Follows IMemAPI::MAPI_totalRecall. May be called on any thread.
class VX9T_EXPORT IMPClientProgressHandler {
public:
    virtual int reportProgress(int zero, int step, int total, const char16_t* text) = 0;
    virtual int setStopCode(int zero, int code) = 0;

protected:
    ~IMPClientProgressHandler() = default;
};
