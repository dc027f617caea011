#include "addons/vx9t_effect_addon/EffectSlotNames.h"

#include <array>

namespace {

/// Slots `first` to `last` name these widgets, with "%1" for the slot's number from 1.
struct SlotRange {
    int first;
    int last;
    const char* group;
    const char* name = "";
    const char* value = "";
};

// Several of the names are those of groups that this window does not have; their slots change nothing.
constexpr std::array<SlotRange, 14> kSlotRanges{{
    {0, 63, "dial_group_%1", "parm_name_%1", "parm_disp_%1"},
    {64, 64, "dial_group_mixBalance", "", "parm_disp_mixBalance"},
    {65, 65, "dial_group_bypassButton"},
    {66, 66, "dial_group_tempo", "", "parm_disp_tempo"},
    {67, 68, ""},
    {69, 71, "dial_group_plyRec"},
    {72, 72, ""},
    {73, 78, "dial_group_rev51"},
    {79, 80, "dial_group_trigger"},
    {81, 83, "dial_group_solo"},
    {84, 84, "dial_group_GR"},
    {85, 85, "dial_group_GR_51"},
    {86, 88, "dial_group_QL774"},
    {89, 91, "dial_group_%1", "parm_name_%1", "parm_disp_%1"},
}};

QString named(const char* pattern, int slot)
{
    const QString name = QString::fromLatin1(pattern);
    return name.contains("%1") ? name.arg(slot + 1) : name;
}

} // namespace

EffectSlotNames effectSlotNames(int slot)
{
    for (const SlotRange& range : kSlotRanges) {
        if (slot >= range.first && slot <= range.last)
            return {named(range.group, slot), named(range.name, slot), named(range.value, slot)};
    }
    return {};
}
