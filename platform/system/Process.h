#pragma once

#include "platform/Export.h"

#include <QThread>

#include <optional>

/// Runs the calling thread at time-critical priority, as far as the system allows it, while it lives.
class VX9T_EXPORT TTimeCriticalScope {
public:
    TTimeCriticalScope();
    ~TTimeCriticalScope();
    Q_DISABLE_COPY_MOVE(TTimeCriticalScope)

private:
    QThread::Priority m_before;
};

enum GuiResource { GR_GDIOBJECTS, GR_USEROBJECTS };

/// How many of them the process holds. Here a native window takes one of each kind, and nothing else takes any.
VX9T_EXPORT int GetGuiResources(GuiResource kind);
/// Fixes the answer of GetGuiResources, so that a test need not open thousands of windows; nullopt counts again.
VX9T_EXPORT void overrideGuiResources(GuiResource kind, std::optional<int> count);
