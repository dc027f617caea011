#pragma once

#include <QRect>

/// A form is a grid of sections: lines of them side by side, and columns of them one below the other, each apart from
/// its neighbours by one gap. A form names its first section and the size of each further one.
namespace Form {

inline constexpr int kSectionGap = 4;

/// The section right of `left`, level with its top.
constexpr QRect rightOf(const QRect& left, QSize size)
{
    return {QPoint(left.right() + 1 + kSectionGap, left.top()), size};
}

/// The section below `above`, level with its left side.
constexpr QRect below(const QRect& above, QSize size)
{
    return {QPoint(above.left(), above.bottom() + 1 + kSectionGap), size};
}

} // namespace Form
