#pragma once

#include "platform/com/Guid.h"

#include <QStringList>

#include <functional>

/// An add-on for the tests, with an entry for every flag.
namespace Sample {

inline constexpr GUID kId{0x5A3B1E00, 0x0001, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0x01};
/// Of a second add-on, which is the delegate of kDelegated.
inline constexpr GUID kDelegateId{0x5A3B1E00, 0x0001, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0x02};
/// The service that gives the Log.
inline constexpr GUID kLogService{0x5A3B1E00, 0x0001, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0x03};

enum Index {
    kSingle = 1, ///< Opens by default.
    kMany,
    kKept,
    kTool,       ///< Of a fixed size.
    kSecondPage, ///< Shares the window of kSingle.
    kAlone,      ///< Closes its siblings.
    kDialog,
    kHandedOver,
    kUnlocked,
    kDelegated,
    kNoExtensions,
    kLayered,
    kPastLast,
};

inline constexpr int kPopupId = 700;

struct Log {
    /// What the add-on and its windows were asked to do, such as "create 2 locked".
    QStringList calls;
    int recordsOut = 0;
    int extensionsAsked = 0;
    /// Run by every window in the middle of SetMemAPI and of Execute.
    std::function<void()> meanwhile = [] {};
};

} // namespace Sample
