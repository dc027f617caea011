/*
 * Builds the input stage of a channel: head amp, MS decoding, attenuator and high-pass filter.
 * Most controls are bound straight to one parameter. The head amp's phantom switch and gain dial
 * are different: their address is the channel's input patch, and the parameter they are after is
 * named separately as extra information. The gain dial also reports when it becomes enabled or
 * disabled, and haGainEnabledChange passes that on to its display and background.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/TextFace.h"

using namespace Form;

void selectedChannel::buildHeadAmp()
{
    constexpr char kInputPatch[] = "FEkPatchInInput";
    CSection* section = addSection("HAGroup", Grid::kHeadAmp, "HEAD AMP", Theme::kRed, kInputSide);
    // Parent of the phantom switch, the gain dial, its caption and its display, so their positions
    // count from this label's corner.
    m_headAmpBackground = add<QLabel>(section, "HADialBG", {2, kBodyY, 86, kDialCell.height()});

    auto* phantom = add<C48V>(m_headAmpBackground, "onof48v", {3, 17, 33, 16});
    dressButton(phantom, "48v");
    phantom->setNamedAddress(kInputPatch);
    phantom->setXtraInfo("kKW612/kKW612Phantom1");

    addCaption(m_headAmpBackground, "haGainLabel", {40, 0, kDialCell.width(), kCaptionHeight}, "GAIN");
    m_headAmpDial = add<C48VDial>(m_headAmpBackground, "HADial", {QPoint(45, kCaptionHeight), kKnobSize});
    m_headAmpDial->setAccessibleName(QStringLiteral("GAIN"));
    dressDial(m_headAmpDial, "knb_red", Table::HeadAmpGain);
    m_headAmpDial->setNamedAddress(kInputPatch);
    m_headAmpDial->setXtraInfo("kKW612/kKW612Gain1");
    m_headAmpDisplay = addDisplay(m_headAmpBackground, "HADisplay", {40, 41, kDialCell.width(), kDisplayHeight});
    // A disabled display is not greyed but shows the no-value text set below. haGainEnabledChange
    // is what disables it.
    m_headAmpDisplay->setGreyOnDisable(false);
    m_headAmpDisplay->setDisabledText(kNoValueText);
    // CDial is named because the dial's own class is the more specific C48VDial.
    linkDisplay<CDial>(m_headAmpDial, m_headAmpDisplay);
    connect(m_headAmpDial, &C48VDial::enabledUpdate, this, &selectedChannel::haGainEnabledChange);
}

// Runs on the dial's enabledUpdate signal. The background label is built without a picture and
// gets it here, so the picture follows the last state that the dial reported.
void selectedChannel::haGainEnabledChange(bool on)
{
    m_headAmpDisplay->setEnabled(on);
    m_headAmpBackground->setPixmap(loadImage(on ? "hagain_dial_bak" : "hagain_dial_bak_disabled"));
}

// Creates three separate sections. MS decoding is meant for live inputs, while the attenuator and
// the high-pass filter serve the whole input side.
void selectedChannel::buildInputStage()
{
    CSection* decoder = addSection("msdecodeGroup", Grid::kMsDecode, "MS", Theme::kViolet, kLiveInputs);
    addSwitch(decoder, "msdecodeOn", {33, kHeaderY}, "small_on_violet", "FEkInputMS/kMSDecodeOn");
    addDialCell(decoder, {"delaySGain", "FEkInputMS/kSGain", Table::SideGain, "S GAIN", "knb_violet_centre"},
                {9, kBodyY});

    CSection* attenuator = addSection("attGroup", Grid::kAttenuator, "ATT", Theme::kRed, kInputSide);
    addDialCell(attenuator, {"eqAtt", "FEkInputAttenuator/kAtt", Table::TenthsOfDb, "LEVEL", "knb_red"}, {3, kBodyY});

    CSection* filter = addSection("hpfGroup", Grid::kHighPass, "HPF", Theme::kGreen, kInputSide);
    addSwitch(filter, "HPFOnOff", {35, kHeaderY}, "small_on_green", "FEkInputHPF/kEQHPFOn");
    // The frame holds the position and the cell sits at its origin, hence the empty point passed
    // to addDialCell.
    auto* dialFrame = add<QFrame>(filter, "HPFDialBG", {QPoint(10, kBodyY), kDialCell});
    // addDialCell returns the parts of the cell, which lets the caption be given an object name of
    // its own.
    addDialCell(dialFrame, {"HPFDial", "FEkInputHPF/kEQHPFFreq", Table::Frequency, "FREQ", "knb_green"}, {})
        .caption->setObjectName("hpfLabel");
}
