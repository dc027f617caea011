#pragma once

#include "addons/vx9t_surround_addon/SurroundLayout.h"

#include <QString>

#include <array>

class CDial;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CSurround;
class PictureFrame;
class QWidget;
class StateDisplayWidget;

namespace Form {
class Builder;
}

/// The controls of one channel of the pair: the left half shows the even channel, the right its partner.
struct SurroundHalf {
    /// "left" or "right", the first word of every name of the half.
    QString prefix;
    /// Where the half begins in the window.
    int x = 0;

    CSurround* pad = nullptr;
    CLabelDisplay* position = nullptr;
    CLabelDisplay* label = nullptr;
    PictureFrame* knobs = nullptr;
    CDial* divergence = nullptr;
    CDial* rearDivergence = nullptr;
    CDial* lfe = nullptr;
    CLabelDisplay* divergenceDisplay = nullptr;
    CLabelDisplay* rearDivergenceDisplay = nullptr;
    CLabelDisplay* lfeDisplay = nullptr;
    COnOffButton* divergenceLink = nullptr;
    COnOffButton* lfeSend = nullptr;
    std::array<COnOffButton*, SurroundLayout::kPositionCount> presets{};
    std::array<StateDisplayWidget*, SurroundLayout::kPositionCount> signs{};
    std::array<COnOffButton*, SurroundLayout::kPositionCount> sends{};

    /// The channel field of the half's addresses: FE on the left, FD on the right.
    void build(const Form::Builder& form, QWidget* parent, const char* field);
};

/// Where a preset puts the pad.
struct PresetPlace {
    /// Of the names: "topleft" for the preset, "tl" for the sign and the send.
    const char* presetName;
    const char* shortName;
    int x;
    int y;
};

extern const std::array<PresetPlace, SurroundLayout::kPositionCount> kPresetPlaces;
