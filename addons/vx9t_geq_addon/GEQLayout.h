#pragma once

#include <QColor>
#include <QRect>

#include <array>

/// Where the widgets of the GEQ window lie, and the images that they show. The background of images.json draws its
/// sections around these places.
namespace GEQLayout {

inline constexpr char kImagePrefix[] = "vx9t_geq_greq_";
inline constexpr int kTextFont = 10;
inline constexpr int kGainFont = 9;
inline constexpr int kLimitTypes = 4;

// The unit buttons run along the top, with on, flat, link and the library in a section of their own.
inline constexpr QPoint kFirstUnit{10, 24};
inline constexpr int kUnitPitch = 28;
inline constexpr QPoint kOnButton{524, 24};
inline constexpr QPoint kFlatButton{562, 24};
inline constexpr QPoint kLinkButton{600, 24};
inline constexpr QPoint kLibraryButton{640, 24};

constexpr QPoint unitButton(int unit)
{
    return kFirstUnit + QPoint(unit * kUnitPitch, 0);
}

// The insert: the point and the name of its channel.
inline constexpr QRect kInsertPopup{372, 24, 56, 16};
inline constexpr QRect kInsertName{432, 24, 74, 16};
inline constexpr QSize kInsertLabel{55, 16};
inline constexpr int kInsertColumns = 8;
inline constexpr int kInsertGroupMatches = 5;

// The curve between its scales, which are as high as it is, and the ranges beside them.
inline constexpr QRect kCurve{38, 70, 572, 100};
inline constexpr QPoint kLeftScale{12, 70};
inline constexpr QPoint kRightScale{612, 70};
inline constexpr QPoint kFirstRange{646, 72};
inline constexpr int kRangePitch = 24;

constexpr QPoint rangeButton(int limit)
{
    return kFirstRange + QPoint(0, limit * kRangePitch);
}

struct RangeButton {
    const char* name;
    const char* image;
};
/// By limit type.
inline constexpr RangeButton kRangeButtons[] = {
    {"b_15", "nsw_15db"}, {"b_12", "nsw_12db"}, {"b_6", "nsw_6db"}, {"b_24", "nsw_-24db"}};

struct ScaleImages {
    const char* left;
    const char* right;
};
/// For a unit that boosts and cuts, and for one that only cuts.
inline constexpr ScaleImages kScaleImages[] = {{"bak_top_left_+20_-20", "bak_top_right_+20_-20"},
                                               {"bak_top_left_0_-40", "bak_top_right_0_-40"}};

// The faders stand in their scale, which also names their bands; under it their gains, the even bands in the first
// row and the odd ones in the second.
inline constexpr QPoint kFaderScale{6, 196};
inline constexpr int kFirstFaderX = 25;
inline constexpr int kFaderPitch = 19;
inline constexpr QSize kFaderSize{16, 79};
inline constexpr int kFaderY = 2;
inline constexpr QSize kGainLabel{33, 11};
inline constexpr int kFirstGainRow = 299;
inline constexpr int kGainRowPitch = 12;
inline constexpr QColor kGainText{165, 207, 211};
inline constexpr QColor kGainGround{20, 30, 49};

constexpr QRect faderPlace(int band)
{
    return {{kFirstFaderX + band * kFaderPitch, kFaderY}, kFaderSize};
}

/// Centred under its fader.
constexpr QRect gainLabelPlace(int band)
{
    const int centre = kFaderScale.x() + faderPlace(band).center().x() + 1;
    return {{centre - kGainLabel.width() / 2, kFirstGainRow + band % 2 * kGainRowPitch}, kGainLabel};
}

} // namespace GEQLayout
