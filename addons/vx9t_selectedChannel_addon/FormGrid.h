#pragma once

#include <QRect>

/// Where the sections lie, in the order of the signal: five lines from the input down to the groups, then a column
/// for the way out and one for the sends.
namespace Grid {

inline constexpr QSize kFormSize{825, 570};

inline constexpr QRect kChannel{4, 2, 144, 76};
inline constexpr QRect kPatch{152, 2, 72, 76};
inline constexpr QRect kHeadAmp{228, 2, 90, 76};
inline constexpr QRect kMsDecode{322, 2, 62, 76};
inline constexpr QRect kAttenuator{388, 2, 50, 76};
inline constexpr QRect kHighPass{442, 2, 64, 76};

inline constexpr QRect kGate{4, 82, 502, 114};
inline constexpr QRect kCompressor{4, 200, 502, 114};
inline constexpr QRect kEqualiser{4, 318, 502, 170};

inline constexpr QRect kInsert{4, 492, 132, 76};
inline constexpr QRect kDelay{140, 492, 76, 76};
inline constexpr QRect kDirectOut{220, 492, 78, 76};
inline constexpr QRect kGroups{302, 492, 204, 76};

inline constexpr QRect kRouting{510, 2, 92, 76};
inline constexpr QRect kPan{510, 82, 92, 114};
inline constexpr QRect kFader{510, 200, 92, 368};

inline constexpr QRect kSends{606, 2, 217, 566};
inline constexpr QPoint kFirstSendGroup{610, 21};
inline constexpr QPoint kSecondSendGroup{610, 199};

// Gate, compressor and EQ have their switch and their library button in the same place.
inline constexpr QPoint kProcessorOn{462, 3};
inline constexpr QPoint kProcessorLibrary{412, 3};
inline constexpr QPoint kProcessorExtra{364, 3};

} // namespace Grid
