#pragma once

#include <QtGlobal>

// Symbols are hidden by default. This marks what a shared library offers, and every interface that is the target of
// a dynamic_cast in another library.
#define VX9T_EXPORT Q_DECL_EXPORT
