/*
 * Defines the constructor and destructor here, giving users symbols to link against.
 */
#include "widgets/controls/CDummy.h"

CDummy::CDummy() = default;

CDummy::~CDummy() = default;
