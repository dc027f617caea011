#pragma once

/// What the names of the selected channel's images begin with.
inline constexpr char kFormImages[] = "vx9t_slch_";
