/*
 * Tells what a slot of the generic effect window shows for an effect type. Slots below
 * kEffectKnobs are knobs, looked up by position in the type's captions; higher ones are found
 * through the slot ranges of the control groups.
 */
#include "console/model/EffectSlots.h"

#include "console/model/EffectTypes.h"

#include <array>

namespace Console {
namespace {

/// The slots of a group, from `first` to `last`.
struct GroupSlots {
    int first;
    int last;
    EffectGroup group;
};

constexpr std::array<GroupSlots, 5> kGroupSlots{{
    {66, 66, kTempoGroup},
    {69, 71, kFreezeGroup},
    {81, 83, kSoloGroup},
    {84, 84, kReductionGroup},
    {86, 88, kEqualiserGroup},
}};

} // namespace

std::optional<EffectSlot> effectSlot(int code, int slot)
{
    const EffectType type = effectType(code);
    if (slot >= 0 && slot < kEffectKnobs) {
        if (size_t(slot) >= type.knobs.size())
            return std::nullopt;
        const bool reverb = code >= kHallReverb && code <= kPlateReverb;
        return EffectSlot{true, QString::fromLatin1(type.knobs[slot]), slot, reverb};
    }
    for (const GroupSlots& range : kGroupSlots) {
        // A group that the type lacks still gives a slot, but an invisible one. Slots between the
        // ranges, such as 67, give none.
        if (slot >= range.first && slot <= range.last)
            return EffectSlot{(type.groups & range.group) != 0, {}, -1, false};
    }
    return std::nullopt;
}

} // namespace Console
