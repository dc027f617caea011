/*
 * Builds the delay, routing and pan sections. Most controls get an address once and are then shown
 * or enabled by kind of channel. The balance dial is the exception: its address depends on the
 * channel's place within its kind, so it is built without one and addressBalance sets it for the
 * channel on show. setPan and setBalance only switch the visibility of the frames around the two
 * dials.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"
#include "widgets/controls/CTextSlider.h"

using namespace Form;

void selectedChannel::buildDelay()
{
    // Effect returns are left out, as they are for the insert.
    CSection* section = addSection("delayGroup", Grid::kDelay, "DELAY", Theme::kViolet, kAllKinds & ~kEffectReturn);
    addSwitch(section, "delayOn", {47, kHeaderY}, "small_on_violet", allKinds("Delay", "kDelayOn"));
    addDialCell(section, {"delayDial", allKinds("Delay", "kDelayTime"), Table::DelayTime, "TIME", "knb_violet"},
                {10, kBodyY}, 56);
}

void selectedChannel::buildRouting()
{
    CSection* section = addSection("routingGroup", Grid::kRouting, "ROUTING", Theme::kRed);
    QLabel* stereoText = addCaption(section, "toStereoText", {6, kBodyY, 80, kCaptionHeight}, "TO STEREO");
    COnOffButton* toStereo =
        addLastingSwitch(section, "faderToStereo", {6, 30}, "to_stereo",
                         Channels::byPart({"kInputToStereo/kToStereoOn", "kMixToStereo/kMixToStereoOn"}));
    // The list goes by position, so the input entry has to be there for the MIX address to come
    // second. The switch is enabled for MIX channels alone.
    COnOffButton* pre = addLastingSwitch(section, "faderPre", {48, 30}, "pre",
                                         Channels::byPart({"kInputFader", "kMixToStereo/kMixToStereoPre"}));

    COnOffButton* lcr =
        addLastingSwitch(section, "faderLCR", {6, 57}, "lcr", Channels::byPart({"kInputLCR/kLCROn", "kMixLCR/kLCROn"}));
    QLabel* ratioText = addCaption(section, "csrText", {48, 47, 38, kCaptionHeight}, "CSR");
    auto* ratio = add<CTextSlider>(section, "csrEdit", {48, 57, 38, 14});
    ratio->setValueLabel("%");
    ratio->setFormatLabel("%1.0f");
    ratio->setEditable(true);
    ratio->setNamedAddress(Channels::byPart({"kInputLCR/kLCRControl", "kMixLCR/kLCRControl"}));

    // Switches are greyed for the other kinds and keep their place, whereas the caption and the
    // ratio with its text disappear.
    enableFor(kStereoSources, {toStereo, lcr});
    enableFor(kMix, {pre});
    showFor(kStereoSources, {stereoText, ratio, ratioText});
}

void selectedChannel::buildPan()
{
    CSection* section = addSection("panGroup", Grid::kPan, "PAN", Theme::kBlue);
    constexpr int kWidth = 38;
    const QSize cell(kWidth, kDialCell.height());
    // Pan and balance each sit in a frame of their own, so that dial, caption and display can be
    // hidden with one call.
    m_panGroup = add<QFrame>(section, "stereoGroup", {QPoint(6, 21), cell});
    addDialCell(m_panGroup,
                {"faderStereoPan", Channels::byPart({"kInputPan/kChannelPan", "kMixToStereo/kMixToStereoPan"}),
                 Table::Pan, "PAN", "knb_center_eq_71plusdisabled"},
                {}, kWidth)
        .display->setEditable(false);
    m_balanceGroup = add<QFrame>(section, "balanceGroup", {QPoint(48, 21), cell});
    // The empty address is filled in by addressBalance.
    m_balance = addDialCell(m_balanceGroup, {"faderBalance", {}, Table::Pan, "BALANCE", "knb_center_eq_71plusdisabled"},
                            {}, kWidth);
    m_balance.caption->setObjectName("balanceText");
    m_balance.display->setEditable(false);

    showFor(kInputSide, {addCaption(section, "followPanText", {6, 82, 80, kCaptionHeight}, "SENDS FOLLOW PAN")});
    enableFor(kInputSide, {addLastingSwitch(section, "faderFixed", {6, 93}, "fixed", "FEkInputToMix/kFixedMixPan"),
                           addLastingSwitch(section, "faderVari", {48, 93}, "vari", "FEkInputToMix/kFollowPan")});
}

// Returns early for the input side, where the dial keeps its former address; otherwise the address
// is made from the channel's index within its kind and an element for that kind.
void selectedChannel::addressBalance()
{
    const KindRange range = kindRangeOf(m_shownChannel);
    if (!(range.kind & kOutputSide))
        return;
    // A pair keeps its balance with its second member.
    const int member = (m_shownChannel - range.first) | 1;
    // Setting the lowest bit picks the odd member of a pair: indexes 4 and 5 both give 5. The last
    // branch covers stereo outputs.
    const char* element = range.kind == kMix      ? "kMixBalance"
                          : range.kind == kMatrix ? "kMatrixBalance"
                                                  : "kStereoBalance";
    // The index is written as two lower-case hex digits: member 11 of the MIX channels gives
    // "0bkMixBalance/kBalance".
    m_balance.dial->setNamedAddress(QString::asprintf("%02x%s/kBalance", member, element));
}

void selectedChannel::setPan(bool shown)
{
    m_panGroup->setVisible(shown);
}

// The call on the dial is made when hiding as well as when showing.
void selectedChannel::setBalance(bool shown)
{
    m_balanceGroup->setVisible(shown);
    m_balance.dial->emitValueChanges(false);
}
