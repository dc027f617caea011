#pragma once

#include "addons/common/forms/PictureControls.h"

#include <span>

class CPixmapMeter;

/// One compressor channel of the VORN70 windows, in a band of 530 x 60.
namespace TollanBand {

inline constexpr QSize kSize{530, 60};
inline constexpr char kImagePrefix[] = "vx9t_tlln_";

struct Row {
    /// Threshold, knee, attack, release, ratio and output follow it.
    int firstParameter;
    /// The display tables count down from it: threshold, output, attack, release, ratio.
    int tableBase;
    /// Of every control's name.
    QString suffix;
    QString kneeDisplay;
    std::span<const Form::MeterRow> meters;
    /// The link's display, or empty for a band without link.
    QString linkDisplay;
};

struct Controls {
    StateDisplayWidget* knee;
    COnOffButton* kneeButton;
    StateDisplayWidget* link = nullptr;
    COnOffButton* linkButton = nullptr;
};

/// Fills the band, a child of `window` at `top`, whose picture is `image`.
Controls build(QWidget* window, const QString& bandName, int top, const QString& image, const Row& row);

/// The knee setting after `shown`: 0, 1, 2 and round again.
constexpr int nextKnee(int shown)
{
    constexpr int kKneeSettings = 3;
    return (shown + 1) % kKneeSettings;
}

} // namespace TollanBand
