#pragma once

#include <QRect>

/// Where the parts of the generic effect window lie. The background draws its captions at the same places.
namespace EffectLayout {

inline constexpr QSize kWindow{861, 420};
inline constexpr QRect kHeader{4, 4, 492, 84};
inline constexpr QRect kKnobArea{4, 92, 492, 324};
inline constexpr QPoint kFirstKnobCell{6, 96};
inline constexpr QSize kKnobCell{61, 80};
inline constexpr int kKnobColumns = 8;

inline constexpr QRect kInput{500, 4, 176, 140};
inline constexpr QRect kOutput{681, 4, 176, 140};
inline constexpr QRect kTempo{500, 148, 176, 86};
inline constexpr QRect kFreeze{681, 148, 176, 86};
inline constexpr QRect kSolo{500, 238, 176, 48};
inline constexpr QRect kEqualiser{500, 290, 176, 48};
inline constexpr QRect kReduction{681, 238, 176, 124};

/// Each group's title, a picture.
inline constexpr QRect kGroupTitle{6, 4, 80, 14};

} // namespace EffectLayout
