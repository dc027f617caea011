#pragma once

/// In pixels. patterns.json draws the pictures to the same measures, and the builder checks that they agree.
namespace StripMetrics {

inline constexpr int kColumnWidth = 33;
inline constexpr int kColumnPitch = 38;
inline constexpr int kKeyHeight = 12;
inline constexpr int kValueHeight = 11;
inline constexpr int kNameHeight = 13;

} // namespace StripMetrics
