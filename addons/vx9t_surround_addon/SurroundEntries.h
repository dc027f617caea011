#pragma once

#include "utilities/K_GUID.h"

inline constexpr K_GUID kSurroundAddOn{0x86188FFD, 0x1AD8, 0x4BC1, 0x92, 0xB0, 0xB3, 0x9A, 0x68, 0x9E, 0xBF, 0xC7};

/// The editor indexes of the surround add-on.
enum SurroundEntry : int {
    kSurroundEditor = 1,
    kPairingDialog = 2,
    kSyncWindow = 3,
    kOfflineEdit = 4,
    kResynchronize = 5,
};
