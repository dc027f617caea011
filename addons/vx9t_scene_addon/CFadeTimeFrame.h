#pragma once

#include "addons/vx9t_scene_addon/FadeGroups.h"

#include <QFrame>

#include <array>
#include <vector>

class CButtonGroup;
class COnOffButton;
class IMemAPI;

/// The FADE TIME page: for every channel that fades a switch, its fade time and its start offset, in groups by kind,
/// with the global switches of fading and panning above them.
class CFadeTimeFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize kSize{675, 430};

    explicit CFadeTimeFrame(QWidget* parent);

    /// Switches every fade of a side on or off. With a memory the earlier pattern becomes one undo step.
    void switchSide(FadeSide side, bool on, IMemAPI* memory);
    /// Numbers the inputs' switches as the pair mode shows the inputs.
    void relabelInputs(int pairMode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CButtonGroup* addGroup(const FadeGroup& group);
    void addGlobalSwitches();
    std::vector<COnOffButton*> switchesOf(FadeSide side) const;

    std::array<CButtonGroup*, kFadeGroups.size()> m_groups{};
    QPixmap m_background;
};
