/*
 * Builds the gate section for live inputs: the gate's own controls, its curve and reduction meter,
 * the key source and the key filter. buildGate does the main part and hands its section to
 * buildKeyFilter, which adds the filter to the same parent. After that, two handlers react to
 * changes: one shows or hides the filter's Q, the other switches the reduction meter. Both work on
 * widgets that the build methods stored in members, so building has to come first.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"
#include "widgets/graphs/CGateCurve.h"

using namespace Form;

namespace {

// Index of BPF in the labels "HPF;LPF;BPF", counted from 0. Reordering those labels means changing
// this number too.
constexpr int kBandPass = 2;
constexpr int kDialsY = 54;

} // namespace

void selectedChannel::buildGate()
{
    CSection* section = addSection("gateGroup", Grid::kGate, "GATE", Theme::kTeal, kLiveInputs);
    addStateDisplay(section, "gateTypeDisplay", {46, kHeaderY}, "gate_type", 2, "FEkInputGate/kGateType");
    addSwitch(section, "gateLink", Grid::kProcessorExtra, "link_teal", "FEkInputGatePair/kPair");
    m_gateLibraryButton = addPushButton(section, "gateLibraryButton", Grid::kProcessorLibrary, "library");
    addSwitch(section, "gateOn", Grid::kProcessorOn, "on_teal", "FEkInputGate/kGateOn");

    auto* curve = add<CGateCurve>(section, "gateCurve", {6, kBodyY, 91, 91});
    curve->setPixmap(loadImage("dynamics_curve"));
    curve->setNamedAddress("FEkInputGate/kGateThreshold");
    // This picture is the parent of the reduction meter, so the meter's {21, 18} counts from the
    // corner of the scale and not of the section.
    StateDisplayWidget* scale = addStateDisplay(section, "gateBG", {99, kBodyY}, "gate_scale", 1);
    m_gateMeter =
        addMeter(scale, "gateGRMeter", {21, 18}, "reduction", CMeter::eMtr_GR_SelCh, "FEkMeterInputRaw/kMeterInGateGR");

    addCaption(section, "gateSourceText", {140, 26, 32, 16}, "KEY IN", Qt::AlignLeft);
    m_gateSource = addPopup(section, "gateSourcePopup", {172, 26, 96, 16}, {4, 76}, "out", "FEkInputGate/kGateKeyIn");
    m_gateCue = addSwitch(section, "gateCue", {272, 26}, "key_cue", "FEkSetupCueKeyIn/kCueOn");

    const DialRow dials[] = {
        {"gateThresholdDial", "FEkInputGate/kGateThreshold", Table::TenthsOfDb, "THRESH", "knb_teal"},
        {"gateRangeDial", "FEkInputGate/kGateRange", Table::WholeDb, "RANGE", "knb_teal"},
        {"gateAttackDial", "FEkInputGate/kGateAttack", Table::AttackTime, "ATTACK", "knb_teal"},
        {"gateHoldDial", "FEkInputGate/kGateHold", Table::HoldTime, "HOLD", "knb_teal"},
        {"gateDecayDial", "FEkInputGate/kGateDecay", Table::ReleaseTime, "DECAY", "knb_teal"},
    };
    // The row's displays show the dial values but take no typed input.
    showValuesOnly(addDialRow(section, dials, {138, kDialsY}, 47));
    buildKeyFilter(section);
}

void selectedChannel::buildKeyFilter(QWidget* section)
{
    addSwitch(section, "gateFilterOn", {386, 26}, "key_filter", "FEkInputGate/kInputFilterOn");
    CPopup* type =
        addPopup(section, "gateFilterTypePopup", {450, 26, 46, 16}, {12, 37}, {}, "FEkInputGate/kInputFilterType");
    type->setLabels("HPF;LPF;BPF");
    // The overload has to be named because selectionChanged exists with more than one signature.
    // The slot uses m_keyFilterQ, which is filled further down, so the popup must not report a
    // selection before this method is done.
    connect(type, qOverload<int>(&CPopup::selectionChanged), this, &selectedChannel::filterModeChanged);

    const DialRow dials[] = {
        {"gateFIlterFreq", "FEkInputGate/kInputFilterFreq", Table::Frequency, "FREQ", "knb_teal"},
        {"gateFIlterQ", "FEkInputGate/kInputFilterQ", Table::Q, "Q", "knb_teal"},
    };
    const std::vector<DialCell> cells = addDialRow(section, dials, {394, kDialsY}, 57);
    showValuesOnly(cells);
    // Takes the last cell of the row, which is Q because Q is the last entry in the table above. A
    // dial added after it would be the one that filterModeChanged hides.
    m_keyFilterQ = cells.back();
    m_keyFilterQ.display->setObjectName("gateFilterQDisplay");
}

void selectedChannel::showValuesOnly(const std::vector<Form::DialCell>& cells)
{
    for (const Form::DialCell& cell : cells)
        cell.display->setEditable(false);
}

// Shows the Q dial, its display and its caption for the band-pass type and hides them for the
// others: type 2 shows them, types 0 and 1 do not.
void selectedChannel::filterModeChanged(int type)
{
    // The element type is spelled out because dial, display and caption are pointers to different
    // classes, from which a plain braced list could not deduce one type.
    for (QWidget* part : std::array<QWidget*, 3>{m_keyFilterQ.dial, m_keyFilterQ.display, m_keyFilterQ.caption})
        part->setVisible(type == kBandPass);
}

// Any value other than 0 enables the meter.
void selectedChannel::handleGateMeterOnOff(int on)
{
    m_gateMeter->setEnabled(on);
}
