#pragma once

#include <QColor>

// The colours that the library windows and the event list share.
namespace NSLibraryCommon {

inline constexpr QColor kWindowBack{67, 68, 78};
inline constexpr QColor kListBack{19, 21, 72};
inline constexpr QColor kListText{145, 204, 238};
inline constexpr QColor kSelectedText{17, 21, 79};

} // namespace NSLibraryCommon
