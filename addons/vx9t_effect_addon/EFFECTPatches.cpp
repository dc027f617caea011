// The patches of the effect unit's inputs and outputs, with the names of what they connect.
#include "addons/common/FollowCell.h"
#include "addons/common/PatchConfirmations.h"
#include "addons/common/PatchNames.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_effect_addon/EFFECT.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"

namespace {

using PatchNames::Run;

// What the name fields show of a patch value: the name index is the value plus the offset.
constexpr Run kInputNames[] = {{1, 24, 63}, {25, 80, -25}, {81, 116, -17}};
constexpr Run kOutputNames[] = {{1, 64, -1}, {65, 120, -65}, {121, 156, -57}};

constexpr QColor kPatchColour{165, 207, 211};
constexpr QColor kBusColour{255, 150, 0};
constexpr QColor kBeyondColour{255, 255, 255};

/// The colour of a patch popup by its value: from the buses, from the channels, or beyond either.
struct ColourRun {
    int last;
    QColor colour;
};

constexpr ColourRun kInputColours[] = {{0, kPatchColour}, {24, kBusColour}, {80, kPatchColour}, {116, kBusColour}};
constexpr ColourRun kOutputColours[] = {{120, kPatchColour}, {156, kBusColour}};

template <size_t Count>
QColor colourOf(const ColourRun (&runs)[Count], int value)
{
    for (const ColourRun& run : runs) {
        if (value <= run.last)
            return run.colour;
    }
    return kBeyondColour;
}

void paintPopup(CPopup* popup, const QColor& colour)
{
    // The popup's own palette, since a parent's would not reach it.
    QPalette colours = popup->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    popup->setPalette(colours);
    popup->setButtonTextColor(colour);
}

} // namespace

void EFFECT::setupPatchConfirmations()
{
    IMemAPI* memory = memAPI();
    for (const int index : {0, 2, 1, 3}) {
        CPopup* popup = m_patches[index].popup;
        if (m_patches[index].output)
            popup->setUserConfirmAction(new NSPatchCommon::EffectOutPatchConfirm(memory, this, popup));
        else
            popup->setUserConfirmAction(new NSPatchCommon::EffectInPatchConfirm(memory, this, popup));
    }
    followCell(this, *memory, "00kSetupPairMode/kPairMode", 0, &EFFECT::handle_pair_mode_change);
}

void EFFECT::setupNameEdit()
{
    IMemAPI* memory = memAPI();
    if (!memory || !m_units->selection())
        return;
    const bool first = !m_patches[0].observer;
    for (PatchSide& side : m_patches) {
        delete side.observer;
        side.observer = TNameObserver::CreateAndConnect(side.name, PatchNames::nameAddress(), false);
    }
    if (!first)
        return;
    constexpr void (EFFECT::*kFollowers[])(int) = {&EFFECT::handle_in1Change, &EFFECT::handle_in2Change,
                                                   &EFFECT::handle_in3Change, &EFFECT::handle_in4Change};
    for (int index = 0; const PatchSide& side : m_patches)
        followCell(this, *memory, side.popup->namedAddress(), -1, kFollowers[index++]);
}

void EFFECT::showPatch(PatchSide& side, int value)
{
    IMemAPI* memory = memAPI();
    if (!memory || !side.observer)
        return;
    PatchNames::showName(*memory, *side.observer, *side.name,
                         side.output ? std::span<const Run>(kOutputNames) : std::span<const Run>(kInputNames), value);
}

void EFFECT::endNameEdit()
{
    // Rebinding moves the fields to the new unit's channel first: an edit that ended later, as the field lost the
    // focus or was hidden, would name that channel with the text typed for the old one.
    for (const PatchSide& side : m_patches) {
        if (side.name->hasFocus())
            setFocus();
    }
}

void EFFECT::handle_in1Change(int value)
{
    showPatch(m_patches[0], value);
}

void EFFECT::handle_in2Change(int value)
{
    showPatch(m_patches[1], value);
}

void EFFECT::handle_in3Change(int value)
{
    showPatch(m_patches[2], value);
}

void EFFECT::handle_in4Change(int value)
{
    showPatch(m_patches[3], value);
}

void EFFECT::setInLabelColor(int value, CPopup* popup)
{
    paintPopup(popup, colourOf(kInputColours, value));
}

void EFFECT::setOutLabelColor(int value, CPopup* popup)
{
    paintPopup(popup, colourOf(kOutputColours, value));
}

void EFFECT::handle_pair_mode_change(int)
{
    for (const int index : {0, 2, 1, 3})
        m_patches[index].popup->forceDynamicListRecreation();
}
