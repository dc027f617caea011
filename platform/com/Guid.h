#pragma once

#include <QUuid>

/// QUuid has the 16-byte layout of a COM identifier and already knows its text form.
using GUID = QUuid;
