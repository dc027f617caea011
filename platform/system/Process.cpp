#include "platform/system/Process.h"

#include <QGuiApplication>

namespace {
std::optional<int> s_overrides[GR_USEROBJECTS + 1];
}

TTimeCriticalScope::TTimeCriticalScope() : m_before(QThread::currentThread()->priority())
{
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
}

TTimeCriticalScope::~TTimeCriticalScope()
{
    // A thread that was never given a priority reports one that cannot be set.
    QThread::currentThread()->setPriority(m_before == QThread::InheritPriority ? QThread::NormalPriority : m_before);
}

int GetGuiResources(GuiResource kind)
{
    return s_overrides[kind].value_or(QGuiApplication::allWindows().size());
}

void overrideGuiResources(GuiResource kind, std::optional<int> count)
{
    s_overrides[kind] = count;
}
