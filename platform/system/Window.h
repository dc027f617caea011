#pragma once

#include <cstdint>

class QWidget;

/// A window of the host's. On this platform the host is a Qt program too.
using HWND = QWidget*;

struct MSG;

struct SIZE {
    int32_t cx = 0;
    int32_t cy = 0;
};

/// `right` and `bottom` lie just outside.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

enum ShowCommand : unsigned { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };
