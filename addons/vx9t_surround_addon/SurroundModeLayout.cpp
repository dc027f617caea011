/*
 * Lays out both halves for the selected channel pair. stereoModeChange finds the pair and the
 * mode, and layOutHalf enables the controls, asks busOfPosition for the bus of each send and lets
 * bindBusButton attach the switch to it. setLFEonOff takes the last two steps for a single switch.
 */
#include "addons/common/SurroundBuses.h"
#include "addons/common/SurroundSpeakers.h"
#include "addons/vx9t_surround_addon/PictureFrame.h"
#include "addons/vx9t_surround_addon/Surround.h"
#include "memapi/CValueRangeProxy.h"
#include "widgets/graphs/CSurround.h"

// Which controls the surround mode enables, which speaker each preset stands for, and which send each switch sets.
// Nothing is kept: every layout reads the console again.

using namespace SurroundLayout;

void Surround::stereoModeChange(int mode)
{
    IMemAPI* memory = memApi();
    if (!memory || !m_channelProxy)
        return;
    // Clearing the lowest bit gives the even channel of the pair: selecting 4 or 5 shows 4 on the
    // left and 5 on the right.
    const int pair = m_channelProxy->getValue() & ~1;
    // A negative mode asks for the one the console holds now.
    if (mode < 0)
        mode = read(kSurroundMode);
    // Both numbers are passed on because they differ in use: controls decides what is enabled,
    // mode picks speakers and buses. Mode 4 thus enables the 6-1 controls while the presets show
    // "--" and the sends have no bus.
    const int controls = controlMode(mode);
    const bool surround = controls >= kThreeOne;
    link_button->setEnabled(surround);
    link_button->setVisible(surround);
    patt_link_display->setVisible(surround);
    for (COnOffButton* button : patt_link_buttons)
        button->setEnabled(surround);
    layOutHalf(m_left, pair, mode, controls);
    layOutHalf(m_right, pair + 1, mode, controls);
}

// Each control has a lowest mode: the pad and front divergence need 3-1, the LFE dial 5-1, and the
// rear divergence with its link 6-1. The sends depend on having a bus instead.
void Surround::layOutHalf(const SurroundHalf& half, int channel, int mode, int controls)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{half.divergence, half.divergenceDisplay})
        widget->setEnabled(controls >= kThreeOne);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{half.rearDivergence, half.rearDivergenceDisplay, half.divergenceLink})
        widget->setEnabled(controls >= kSixOne);
    for (QWidget* widget : std::initializer_list<QWidget*>{half.lfe, half.lfeDisplay})
        widget->setEnabled(controls >= kFiveOne);
    bindBusButton(half.lfeSend, channel, busOfPosition(kLfe, mode));
    half.pad->setEnabled(controls > kStereo);
    half.position->setEnabled(controls > kStereo);
    half.knobs->setPicture(QString("vx9t_srnd_bak_knob_%1.png").arg(knobBackground(mode)));

    const Mode& speakers = SurroundLayout::mode(mode);
    for (size_t position = 0; position < kPositionCount; ++position) {
        bindBusButton(half.sends[position], channel, busOfPosition(int(position), mode));
        // The preset is enabled by the mode alone, so one without a speaker can still be clicked
        // in a surround mode.
        setLabels(*half.presets[position], speakers.speakers[position], *half.signs[position], isRear(int(position)),
                  controls > kStereo);
    }
}

void Surround::setLabels(COnOffButton& button, const Speaker& speaker, StateDisplayWidget& sign, bool rear,
                         bool enabled)
{
    button.setCombinedImage(loadImage(QString("srnd_nsw_") + speaker.image));
    button.reloadImage();
    button.setEnabled(enabled);
    constexpr int kAbsent = 2;
    // Gives 0 for a front speaker, 1 for a rear one, and 2 or 3 when it is absent. The bottom
    // centre in 5-1 is rear and empty, so 1 + 2 = 3.
    sign.setValue(int(rear) + (speaker.present() ? 0 : kAbsent));
}

void Surround::setLFEonOff(int position, int channel, COnOffButton* button)
{
    bindBusButton(button, channel, busOfPosition(position, read(kSurroundMode)));
}

// Points a switch at the send from a channel to a bus, both counted from 0.
void Surround::bindBusButton(COnOffButton* button, int channel, int bus)
{
    button->setEnabled(bus != kNoBus);
    // A switch without a bus lets go of the send that it had before, so that it neither writes nor shows it,
    // and a window that lived through the change looks as one opened on the same console would.
    if (bus == kNoBus) {
        if (!button->namedAddress().isEmpty())
            button->setNamedAddress({});
        return;
    }
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    // The channel is in hexadecimal and the bus counts from 1 in the address: channel 17 and bus 9
    // give "11kInputToMix/kMix10On".
    const QString address = QString::asprintf("%02XkInputToMix/kMix%dOn", channel, bus + 1);
    // A switch that is already bound to this send is left alone, so repeating a layout does not
    // rebind it.
    if (button->namedAddress() == address && button->isBound())
        return;
    // The old binding is dropped before the address changes, and the new one is made after,
    // because binding goes by the address.
    button->disconnectMemAPI();
    button->setNamedAddress(address);
    memory->MAPI_bindChannel(button, 0);
}

int Surround::busOfPosition(int position, int mode) const
{
    std::array<int, SurroundBuses::kGroupSize> assignment;
    // In a mode without an assignment nothing overwrites these values, and the search in busOf
    // finds no bus.
    assignment.fill(kNoSpeaker);
    if (mode >= 1 && mode <= int(SurroundSpeakers::kLayouts.size())) {
        // Stereo has no assignment, so the console's tables start with mode 1: 5-1, which is mode
        // 2, reads index 1.
        for (int bus = 0; bus < SurroundBuses::kGroupSize; ++bus)
            assignment[size_t(bus)] = read(kBusAssign, bus, mode - 1);
    }
    return busOf(mode, position, read(kBusGroup), assignment);
}
