#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"
#include "widgets/controls/CFader.h"

using namespace Form;

void selectedChannel::buildFader()
{
    CSection* section = addSection("faderGroup", Grid::kFader, "FADER", Theme::kAmber);
    addSwitch(section, "faderOn", {6, 22}, "fader_on", allKinds("On", "kChannelOn"));

    auto* scales = add<QLabel>(section, "faderScales", {2, 46, 88, 235});
    scales->setPixmap(loadImage("fader_scales"));
    m_fader = add<CFader>(scales, "stereoFader", {24, 0, 23, 235});
    m_fader->setFlipValues(true);
    m_fader->setTableId(Table::Level);
    m_fader->setNamedAddress(allKinds("Fader", "kFader"));
    showFaderCap();
    addMeter(scales, "faderMeter", {75, 16}, "level", CMeter::eMtr_SelCh,
             "FEkMeterInputRaw/kMeterInPreAtt;18FEkMeterMixRaw/kMeterOutPostOn;08FEkMeterMatrixRaw/kMeterOutPostOn;"
             "04FEkMeterStereoRaw/kMeterOutPostOn");
    linkDisplay(m_fader, addDisplay(section, "faderFaderDisplay", {6, 285, 80, kDisplayHeight}));

    addSwitch(section, "faderCue", {6, 303}, "fader_cue",
              "FEkSetupCueInput/kCueOn;18FEkSetupCueMix/kCueOn;08FEkSetupCueMatrix/kCueOn;04FEkSetupCueStereo/kCueOn");
    addSwitch(section, "delayRecall", {6, 331}, "recall_safe",
              "FEkSetupRecallSafeIn/kRecallSafeOn;18FEkSetupRecallSafeMix/kRecallSafeOn;"
              "08FEkSetupRecallSafeMatrix/kRecallSafeOn;04FEkSetupRecallSafeStereo/kRecallSafeOn");
    addSwitch(section, "delayMute", {6, 348}, "mute_safe",
              "FEkMuteSafeInput/kMuteSafeOn;18FEkMuteSafeMix/kMuteSafeOn;08FEkMuteSafeMatrix/kMuteSafeOn;"
              "04FEkMuteSafeStereo/kMuteSafeOn");
}

void selectedChannel::showFaderCap()
{
    m_fader->setThumbImage(loadImage(shownKind() == kStereoOut ? "skb_red" : "skb"));
    m_fader->update();
}
