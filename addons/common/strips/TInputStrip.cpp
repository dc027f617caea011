/*
 * Gives input strips their patch confirmation, their sends fixed by surround buses, and a gain row
 * whose background follows the enabled dials. addMixSends() sets the block that fixSends() uses,
 * and followHeadAmps() the dials and pictures that changeEnabledStatus4gain() reads, so the former
 * of each pair must run first. TInputLayerWindow calls confirmPatchChanges() once the strips are
 * bound, and fixSends() on each report of surround mode or bus group.
 */
#include "addons/common/strips/TInputStrip.h"

#include "addons/common/PatchConfirmations.h"
#include "utilities/Images.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/CPopup.h"

namespace {

constexpr int kFirstGeqPort = 137;
constexpr int kLastGeqPort = 148;
constexpr int kSurroundCapableSends = 2 * SurroundBuses::kGroupSize;

} // namespace

void TInputStrip::confirmPatchChanges(IMemAPI* memory, QWidget* window)
{
    for (CPopup* source : m_sources)
        source->setUserConfirmAction(new NSPatchCommon::InPatchIConfirmUserAction(memory, window, source));
}

void TInputStrip::postInitialize()
{
    for (CPopup* source : m_sources)
        source->removeMenuRange(kFirstGeqPort, kLastGeqPort);
}

void TInputStrip::fixSends(SurroundBuses buses)
{
    // Each send is set either way, so one that has left the surround buses is released again.
    for (int send = 0; send < kSurroundCapableSends; ++send)
        m_sends->setFixed(buses.contains(send), send);
}

void TInputStrip::followHeadAmps(std::vector<C48VDial*> dials, StripBuilder::Names backgrounds)
{
    m_gainDials = std::move(dials);
    // At least one dial is needed, and all must share this row, whose size the pictures have to
    // match. Two dials need four backgrounds, because the index runs from 0 to 3.
    const QWidget& row = *m_gainDials.front()->parentWidget();
    for (const char* name : backgrounds) {
        m_gainBackgrounds.push_back(NS_Utilities::loadPixmap(name));
        NS_Utilities::checkImageSize(row, name);
    }
    for (C48VDial* dial : m_gainDials)
        connect(dial, &C48VDial::enabledUpdate, this, &TInputStrip::changeEnabledStatus4gain);
}

void TInputStrip::changeEnabledStatus4gain()
{
    size_t enabledDials = 0;
    // With the left dial disabled and the right one enabled this gives 0 | 1 << 1 = 2, the third
    // background.
    for (size_t side = 0; side < m_gainDials.size(); ++side)
        enabledDials |= size_t(m_gainDials[side]->isEnabled()) << side;
    static_cast<TStripRow*>(m_gainDials.front()->parentWidget())->setBackground(m_gainBackgrounds[enabledDials]);
}

void TInputStrip::addMixSends(StripBuilder& rows, const char* background, int margin)
{
    constexpr int kHeight = 214;
    constexpr int kHeaderHeight = 9;
    m_sends = rows.sends({"CompositeAux", kHeight, background}, {.address = rows.address(0, "kInputToMix/kMix%1Level"),
                                                                 .mode = CCompositeAux::eInputs,
                                                                 .layers = kMixSendLayers,
                                                                 .headerHeight = kHeaderHeight,
                                                                 .margin = margin});
}

void TInputStrip::addPairFaderSection(StripBuilder& rows, const PairFader& fader)
{
    constexpr int kHeight = 259;
    constexpr int kFaderHeight = 184;
    // Select keys, names and meters come in pairs, while both sides share one on key, fader, level
    // and cue key.
    const StripBuilder::FaderSection section{
        .selectKeys = {"onofSelectL", "onofSelectR"},
        .onKey = "onofIn",
        .fader = "fadFader",
        .level = "labVol",
        .cueKey = "onofCue",
        .nameEditors = {"edNameL", "edNameR"},
        .meters = {"metL", "metR"},
        .nameElement = "kNameInputChannel",
        .meterPoint = "kMeterInputRaw",
        .capImage = fader.capImage,
        .groups = kInputGroupLamps,
        .selectOffset = fader.selectOffset,
        .openerOffset = 0,
        .faderHeight = kFaderHeight,
        .nameColours = {.text = fader.nameColour},
    };
    rows.faderSection({"Fader", kHeight, fader.background}, section);
}
