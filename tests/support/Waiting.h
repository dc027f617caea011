#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>

class IMemAPI;

/// Runs the event loop, deferred deletions included, until the condition holds. False when it never does.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until every change in the memory has been announced and every posted call has run.
void settle(IMemAPI& memory);

/// Lets GoogleTest print texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
