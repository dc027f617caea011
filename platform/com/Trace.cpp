/*
 * Sends printf-style text to a Qt logging category; while its debug level is off, qCDebug skips
 * the formatting too.
 */
#include "platform/com/Trace.h"

#include <QLoggingCategory>

#include <cstdarg>

namespace {
Q_LOGGING_CATEGORY(comLog, "vx9t.com", QtInfoMsg)
}

void comTrace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    qCDebug(comLog).noquote() << QString::vasprintf(format, arguments);
    va_end(arguments);
}
