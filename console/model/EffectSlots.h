#pragma once

#include <QString>

#include <optional>

namespace Console {

/// One of the slots of the generic effect window: a knob, or a control of one of its groups.
struct EffectSlot {
    bool visible = false;
    QString label;
    /// The knob's setting, counted from 0; -1 in a group.
    int setting = -1;
    /// The knob's text comes from the stored value, as in the dedicated reverb editors.
    bool storedText = false;
};

inline constexpr int kEffectSlots = 92;
inline constexpr int kEffectKnobs = 32;

/// What the window shows in `slot` for the type `code`. None for a slot that the type has no use for.
std::optional<EffectSlot> effectSlot(int code, int slot);

} // namespace Console
