#pragma once

#include <QString>

/// The widgets that slot 0-91 of the console's effect layout shows or hides: a group (a knob, or a frame of
/// controls), its name label and its value label. An empty name stands for no widget.
struct EffectSlotNames {
    QString group;
    QString name;
    QString value;
};

inline constexpr int kEffectLayoutSlots = 92;

EffectSlotNames effectSlotNames(int slot);
