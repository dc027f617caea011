/*
 * Builds the compressor section and adapts it to the compressor type. The controls use addresses
 * with an alternative per kind of channel, so one set of widgets serves them all, apart from the
 * link groups, of which there are two. buildCompressor() keeps the gain, the knee, its caption and
 * the reduction meter, and the slots below change these later, so it has to run first.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"
#include "widgets/graphs/CCompCurve.h"

using namespace Form;

namespace {

constexpr int kHardCompander = 2;
constexpr int kSoftCompander = 3;

// "kCompRatio" becomes kInputComp/kCompRatio on the input side, kMixComp/kCompRatio for a MIX, and
// so on.
QString comp(const char* parameter)
{
    return allKinds("Comp", parameter);
}

QString meterPoint(const char* point)
{
    // The input side names its points differently from the outputs: CompGR gives kMeterInCompGR
    // there and kMeterOutCompGR elsewhere.
    return Channels::byPart({"kMeterInputRaw/kMeterIn%1", "kMeterMixRaw/kMeterOut%1", "kMeterMatrixRaw/kMeterOut%1",
                             "kMeterStereoRaw/kMeterOut%1"})
        .arg(point);
}

} // namespace

void selectedChannel::buildCompressor()
{
    CSection* section = addSection("compGroup", Grid::kCompressor, "COMP", Theme::kAmber, kAllKinds & ~kEffectReturn);
    addStateDisplay(section, "compTypeDisplay", {46, kHeaderY}, "comp_type", 4, comp("kCompType"));
    addSwitch(section, "compLink", Grid::kProcessorExtra, "link_amber", allKinds("CompPair", "kPair"));
    m_compLibraryButton = addPushButton(section, "compLibraryButton", Grid::kProcessorLibrary, "library");
    addSwitch(section, "compOn", Grid::kProcessorOn, "on_amber", comp("kCompOn"));

    auto* curve = add<CCompCurve>(section, "CompCurve", {6, kBodyY, 91, 91});
    curve->setPixmap(loadImage("dynamics_curve"));
    curve->setNamedAddress(comp("kCompThreshold"));
    StateDisplayWidget* scales = addStateDisplay(section, "compBG", {99, kBodyY}, "comp_scale", 1);
    m_compMeter = addMeter(scales, "compGRMeter", {21, 18}, "reduction", CMeter::eMtr_GR_SelCh, meterPoint("CompGR"));
    addMeter(scales, "compOutputMeter", {54, 9}, "comp_out", CMeter::eMtr_CompOut, meterPoint("CompOut"));

    addCaption(section, "compKeyInText", {172, 26, 32, 16}, "KEY IN", Qt::AlignLeft);
    m_compSource = addPopup(section, "compKeyInPopup", {204, 26, 96, 16}, {4, 86}, "selfpost eq", comp("kCompKeyIn"));
    // Both link groups lie on this spot; the two sides have no kind in common, so one shows at a
    // time.
    constexpr QPoint kLinks{310, 26};
    showFor(kInputSide,
            {addLinkGroup(section, "compLinkGroup", "link_%1", kLinks, "amber_%1", "FEkInputCompLink/kLink").first});
    showFor(kOutputSide, {addLinkGroup(section, "compLinkGroupOut", "link_%1Out", kLinks, "amber_%1",
                                       outputKinds("CompLink", "kLink"))
                              .first});

    // The order matters below: the knee is picked as cells[2] and the gain as the last cell. The
    // knee has no caption here because the state display that names it goes in that place.
    const DialRow dials[] = {
        {"compThreshold", comp("kCompThreshold"), Table::TenthsOfDb, "THRESH", "knb_amber"},
        {"compRatio", comp("kCompRatio"), Table::Ratio, "RATIO", "knb_amber"},
        {"compKnee", comp("kCompKnee"), Table::Knee, {}, "knb_amber"},
        {"compAttack", comp("kCompAttack"), Table::AttackTime, "ATTACK", "knb_amber"},
        {"compRelease", comp("kCompRelease"), Table::ReleaseTime, "RELEASE", "knb_amber"},
        {"compGain", comp("kCompGain"), Table::CompGain, "GAIN", "knb_amber"},
    };
    constexpr QPoint kDials{172, 54};
    const std::vector<DialCell> cells = addDialRow(section, dials, kDials, 56);
    showValuesOnly(cells);
    m_compKnee = cells[2].dial;
    m_compGain = cells.back().dial;
    m_kneeCaption = addStateDisplay(section, "kneeWidthDisplay", {cells[2].display->x(), kDials.y()}, "knee_width", 2);
}

void selectedChannel::compModeChanged(int type)
{
    // Types 2 and 3 swap the gain and knee tables for the compander ones; the bool also serves as
    // the caption's value, 0 or 1.
    const bool compander = type == kHardCompander || type == kSoftCompander;
    m_compGain->setTableId(compander ? Table::CompanderGain : Table::CompGain);
    m_compKnee->setTableId(compander ? Table::CompanderWidth : Table::Knee);
    m_kneeCaption->setValue(compander);
    // The values may be the same as before, yet their texts are not.
    for (CDial* dial : {m_compGain, m_compKnee})
        dial->process(nullptr, kValueChanged, 1);
}

void selectedChannel::handleCompMeterOnOff(int on)
{
    m_compMeter->setEnabled(on);
}
