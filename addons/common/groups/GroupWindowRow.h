#pragma once

#include "addons/common/Channels.h"

#include <QString>

#include <array>

class QWidget;

/// The sizes that both group windows share. Rows and columns are those of CGrid's default cells.
namespace GroupMetrics {

inline constexpr int kRowPitch = 15;
inline constexpr int kCellSize = 13;
/// The lines between columns: after the first of a pair, and after the pair.
inline constexpr int kThinLine = 1;
inline constexpr int kThickLine = 2;
/// The header strip above a grid, which numbers its columns.
inline constexpr int kHeaderHeight = 26;
inline constexpr int kRightLineWidth = 2;
inline constexpr int kGroups = 8;
inline constexpr int kInputColumns = Channels::kEffectReturns.end();
inline constexpr int kOutputColumns =
    Channels::kMixes.count + Channels::kMatrices.count + Channels::kStereoOuts.strips();

/// Where column `column` of a grid begins.
constexpr int columnX(int column)
{
    return kCellSize * column + (column + 1) / 2 * kThinLine + column / 2 * kThickLine;
}
static_assert(columnX(kInputColumns - 1) + kCellSize == 926, "The input grid is as wide as CGrid draws it");

/// Where row `row` of a grid begins, in its grid frame.
constexpr int rowY(int row)
{
    return kHeaderHeight + kRowPitch * row;
}

} // namespace GroupMetrics

enum class GroupSide { Input, Output };

/// The images of both windows are named "vx9t_dcamga_<image>.png"; the rows give the <image>.
inline constexpr char kGroupImagePrefix[] = "vx9t_dcamga_";

/// One of the two sections of a group window: its object names, images and grid.
struct GroupSectionRow {
    /// What the names of the section's logo, row heads, grid frame, header, grid and clear buttons start with, such
    /// as "dcag_in"; `named` adds what tells them apart.
    const char* stem;
    const char* rowHeadImage;
    const char* address;
    int columns;
    int rows = GroupMetrics::kGroups;
    /// The group of the first row, counted from 1.
    int groupStart = 1;
    const char* rightLine;
    const char* rightLineImage;
    const char* clearFrame;
    const char* clearGroup;
    const char* clearImage;
    /// The first clear button is a push button; all others latch.
    bool firstClearPushes = false;
    /// Of the output section only.
    const char* filler = nullptr;

    QString named(const char* suffix) const { return stem + QString(suffix); }
};

/// Fills a section's row-head frame, whose rows begin at GroupMetrics::rowY(0).
using RowHeadBuilder = void (*)(QWidget* frame, GroupSide side);
/// Makes the strip under a section's grid, as a child of `gridFrame`, at 0, 0.
using BottomStripBuilder = QWidget* (*)(QWidget* gridFrame, GroupSide side);

/// A change notifier's element and how many of its channels the window follows.
struct FollowedElement {
    const char* address;
    int channels;
};

/// Everything that tells the mute window from the DCA window.
struct GroupWindowRow {
    const char* objectName;
    const char* caption;
    const char* ballImage;
    /// A printf format with the group's number.
    const char* question;
    const char* split;
    GroupSectionRow input;
    GroupSectionRow output;
    FollowedElement inputElement;
    std::array<FollowedElement, 3> outputElements;
    RowHeadBuilder rowHeads;
    BottomStripBuilder bottomStrip;
};
