#pragma once

#include <QRect>

#include <array>

/// Where a fade group lies: set all and clear all switch one side at a time.
enum class FadeSide { Input, Output };

/// A kind of channel that fades: its strips, the cells that they switch and set, and where the group lies.
struct FadeGroup {
    /// Of the group's object and of its strips' objects.
    const char* prefix;
    int strips;
    const char* element;
    /// The channel field of the first strip, and how far apart those of the next strips are.
    int firstChannel;
    int channelStep;
    /// Of the sliders, until the memory gives them the cells' range.
    int sliderMaximum;
    FadeSide side;
    /// In the page's frame. The group's background is "fade_<prefix>_bak.png", drawn to this size.
    QRect place;
};

/// Strips stand in rows of up to eight.
inline constexpr int kFadeColumns = 8;

/// In the order of the switches' records in an undo step. The input group comes first, in input order, so that its
/// switch of number i is that of input i + 1.
inline constexpr std::array<FadeGroup, 7> kFadeGroups{{
    {"input", 48, "kInputFadeTime", 0x00, 1, 6000, FadeSide::Input, {6, 60, 327, 284}},
    {"stin", 4, "kInputFadeTime", 0x30, 2, 6000, FadeSide::Input, {6, 350, 160, 64}},
    {"fxrtn", 4, "kInputFadeTime", 0x38, 2, 600, FadeSide::Input, {173, 350, 160, 64}},
    {"mix", 24, "kMixFadeTime", 0x00, 1, 6000, FadeSide::Output, {342, 60, 327, 152}},
    {"matrix", 8, "kMatrixFadeTime", 0x00, 1, 600, FadeSide::Output, {342, 218, 327, 64}},
    {"stereo", 2, "kStereoFadeTime", 0x00, 2, 600, FadeSide::Output, {342, 288, 327, 64}},
    {"dca", 8, "kDCAFadeTime", 0x00, 1, 600, FadeSide::Input, {342, 358, 327, 64}},
}};
