#pragma once

#include "platform/Export.h"

#include <cstdint>

/// The editor component makes one, so that the widget library is loaded with it, before any add-on.
class VX9T_EXPORT CDummy {
public:
    CDummy();
    ~CDummy();

private:
    [[maybe_unused]] int32_t m_unused = 0;
};
