#pragma once

#include <QColor>
#include <QFont>

/// The one palette and typeface of the artwork, the widgets that paint themselves and the host.
namespace Theme {

inline constexpr QColor kGround{0x14, 0x17, 0x1c};
inline constexpr QColor kPanel{0x23, 0x28, 0x30};
inline constexpr QColor kRaised{0x32, 0x39, 0x44};
inline constexpr QColor kWell{0x0c, 0x0e, 0x12};
inline constexpr QColor kLine{0x3f, 0x47, 0x54};
inline constexpr QColor kText{0xe6, 0xe9, 0xef};
inline constexpr QColor kDim{0x9a, 0xa3, 0xb2};
inline constexpr QColor kBlue{0x4a, 0xa8, 0xff};
inline constexpr QColor kGreen{0x43, 0xd1, 0x7a};
inline constexpr QColor kAmber{0xff, 0xb6, 0x38};
inline constexpr QColor kRed{0xff, 0x5a, 0x52};
inline constexpr QColor kViolet{0xb4, 0x8c, 0xff};
inline constexpr QColor kTeal{0x35, 0xd0, 0xc5};

inline constexpr char kFontFamily[] = "Roboto Condensed";
/// The console's own typefaces, which windows ask for by name; the host shows kFontFamily in their place.
inline constexpr char kDotFont1[] = "Trellisk Dot Font 1";
inline constexpr char kDotFont3[] = "Trellisk Dot Font 3";
inline constexpr char kBigFont[] = "Trellisk Big Font";

/// The size of the editors' text, in points, which their forms were drawn for.
inline constexpr int kEditorPointSize = 8;

/// Sized in pixels, because the fields that it fills are.
inline QFont font(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont result(QString::fromLatin1(kFontFamily));
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

} // namespace Theme
