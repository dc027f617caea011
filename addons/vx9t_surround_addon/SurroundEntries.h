#pragma once

/// The editor indexes of the surround add-on.
enum SurroundEntry : int {
    kSurroundEditor = 1,
    kPairingDialog = 2,
    kSyncWindow = 3,
    kOfflineEdit = 4,
    kResynchronize = 5,
};
