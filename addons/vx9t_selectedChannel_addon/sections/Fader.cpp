/*
 * Sets up the fader section and keeps the fader's cap in step with the kind of channel on show.
 * buildFader creates the controls and gives them their addresses, and showFaderCap later swaps
 * only the picture on the fader that is already there. Lists handed to Channels::byPart go by
 * position: input, MIX, matrix, stereo.
 */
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
    // The scales label is the parent of the fader and the meter, so their positions count from its
    // corner: x 24 here is x 26 in the section. Both labels and fader are 235 high, which keeps
    // the travel lined up with the picture.
    m_fader = add<CFader>(scales, "stereoFader", {24, 0, 23, 235});
    m_fader->setFlipValues(true);
    m_fader->setTableId(Table::Level);
    m_fader->setNamedAddress(allKinds("Fader", "kFader"));
    // Dereferences m_fader, so it must stay below the line that creates it.
    showFaderCap();
    addMeter(scales, "faderMeter", {75, 16}, "level", CMeter::eMtr_SelCh,
             Channels::byPart({"kMeterInputRaw/kMeterInPreAtt", "kMeterMixRaw/kMeterOutPostOn",
                               "kMeterMatrixRaw/kMeterOutPostOn", "kMeterStereoRaw/kMeterOutPostOn"}));
    linkDisplay(m_fader, addDisplay(section, "faderFaderDisplay", {6, 285, 80, kDisplayHeight}));

    addSwitch(section, "faderCue", {6, 303}, "fader_cue",
              Channels::byPart({"kSetupCueInput/kCueOn", "kSetupCueMix/kCueOn", "kSetupCueMatrix/kCueOn",
                                "kSetupCueStereo/kCueOn"}));
    addSwitch(section, "delayRecall", {6, 331}, "recall_safe",
              Channels::byPart({"kSetupRecallSafeIn/kRecallSafeOn", "kSetupRecallSafeMix/kRecallSafeOn",
                                "kSetupRecallSafeMatrix/kRecallSafeOn", "kSetupRecallSafeStereo/kRecallSafeOn"}));
    addSwitch(section, "delayMute", {6, 348}, "mute_safe",
              Channels::byPart({"kMuteSafeInput/kMuteSafeOn", "kMuteSafeMix/kMuteSafeOn", "kMuteSafeMatrix/kMuteSafeOn",
                                "kMuteSafeStereo/kMuteSafeOn"}));
}

// The cap depends on the kind of channel, so this has to run again whenever another kind is shown.
// A stereo output gets the red cap.
void selectedChannel::showFaderCap()
{
    m_fader->setThumbImage(loadImage(shownKind() == kStereoOut ? "skb_red" : "skb"));
    m_fader->update();
}
