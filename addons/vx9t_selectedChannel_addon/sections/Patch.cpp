/*
 * Builds the patch, insert and direct out sections and keeps their port lists right for the
 * channel on show. Some popups are bound to an address that holds the channel's port. For the
 * others the port holds the channel, so a CSearchablePopup is told through addDestinations which
 * ports to look at and what number stands for the channel. The build methods come first, then
 * connectPatches supplies the memory interface, value source and confirmations, and showPatches
 * runs for each newly shown channel. Recreated output lists come back through
 * handle_popupListsCreated, which takes out entries that do not apply.
 */
#include "addons/common/CSearchablePopup.h"
#include "addons/common/PatchConfirmations.h"
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "memapi/CValueRangeProxy.h"
#include "utilities/Theme.h"

using namespace Form;

using namespace NSPatchCommon;

namespace {

/// Values of Table::InputPorts that a list leaves out.
struct Ports {
    // Both ends belong to the range: 121 to 136 covers 16 ports.
    int first;
    int last;
};
constexpr Ports kAnalogueInputs{1, 56};
constexpr Ports kEffectPorts{121, 136};
constexpr Ports kGeqPorts{137, 148};
constexpr Ports kAnalogueTwoTrack{155, 158};

/// Ports that a channel can feed. A port holds the channel's overall index plus `offset`.
struct Destination {
    const PortKind& ports;
    // For the direct outs, a channel with index 10 is looked for as 10 + 37 = 47.
    int offset;
};
// Slot and two-track ports share an offset within a list, but the lists differ: index 0 is 37 as a
// direct out and 93 as an input insert, so the number also tells which signal of the channel feeds
// the port.
constexpr Destination kDirectOuts[] = {{kSlotOutputs, 37}, {kTwoTrackOutputs, 37}};
constexpr Destination kInputInserts[] = {
    {kSlotOutputs, 93}, {kEffectInputs, 25}, {kGeqInputs, 1}, {kTwoTrackOutputs, 93}};
constexpr Destination kOutputInserts[] = {
    {kSlotOutputs, 85}, {kEffectInputs, 17}, {kGeqInputs, -7}, {kTwoTrackOutputs, 85}};
// The negative offset brings a high overall index down to a small port value: 64 - 63 = 1.
constexpr Destination kMixOutputs[] = {{kSlotOutputs, -63}, {kEffectInputs, -63}, {kTwoTrackOutputs, -63}};
// Same as for MIX channels but without the effect inputs, which is why the two need separate
// popups.
constexpr Destination kOtherOutputs[] = {{kSlotOutputs, -63}, {kTwoTrackOutputs, -63}};

// The side picks both the element and the prefix of the cell name. It is compared for equality, so
// pass exactly one side and not a combined mask.
void addDestinations(CSearchablePopup* search, int side, std::span<const Destination> destinations)
{
    const bool inputSide = side == kInputSide;
    for (const auto& [ports, offset] : destinations) {
        search->addCriteria(inputSide ? ports.inputSideElement : ports.outputSideElement, 0, ports.portsPerUnit,
                            ports.unitCount, QString(inputSide ? "kPatchIn" : "kPatchOut") + ports.cellName, offset);
    }
}

void remove(CPopup* popup, Ports ports)
{
    popup->removeMenuRange(ports.first, ports.last);
}

} // namespace

// Three popups lie at the same place, and the calls to showFor at the end leave one of them
// visible for each kind of channel. They must therefore cover the kinds without overlap.
void selectedChannel::buildPatch()
{
    constexpr QRect kPopupPlace{5, 31, 62, 16};
    constexpr PopupGrid kPorts{8, 64, Table::InputPorts};
    CSection* section = addSection("patchGroup", Grid::kPatch, "PATCH", Theme::kBlue);
    m_patchLabel = addStateDisplay(section, "io_patchLabel", {5, 20}, "patch_side", 2);

    m_inputPatch = addPopup(section, "csInPatchPopup", kPopupPlace, kPorts, "slot", "FEkPatchInInput/kPatchIn;");
    // Group sizes in list order: 1 + 48 + 8 + 64 = 121 entries, numbered 0 to 120, then the 16
    // effect ports from 121. The 12 GEQ ports, 137 to 148, have no group here because syncIOLabel
    // removes them from this popup.
    m_inputPatch->setGroupOverride("1;48;8;64;16;6;4");
    m_mixPatch = makeSearchable(addPopup(section, "csOutPatchPopup", kPopupPlace, kPorts, "slot"));
    addDestinations(m_mixPatch, kOutputSide, kMixOutputs);
    m_outputPatch = makeSearchable(addPopup(section, "csOutPatch2Popup", kPopupPlace, kPorts, "slot"));
    addDestinations(m_outputPatch, kOutputSide, kOtherOutputs);
    for (CPopup* popup : {m_mixPatch->popup(), m_outputPatch->popup()})
        connect(popup, &CPopup::dynamicListCreated, this, &selectedChannel::handle_popupListsCreated);

    QLabel* phaseLabel = addCaption(section, "phaseLabel", {5, 54, 30, 16}, "PHASE", Qt::AlignLeft);
    // The switch is only disabled for other kinds and stays in view, while its label is hidden
    // along with the input popup.
    enableFor(kInputSide, {addLastingSwitch(section, "phaseOnOff", {37, 54}, "phase", "FEkInputPhase/kPhase")});
    showFor(kInputSide, {m_inputPatch, phaseLabel});
    showFor(kMix, {m_mixPatch->popup()});
    showFor(kMatrix | kStereoOut, {m_outputPatch->popup()});
}

void selectedChannel::buildInsert()
{
    constexpr int kWithInsert = kAllKinds & ~kEffectReturn;
    constexpr int kPitch = 17;
    // Rows start at y 21, 38 and 55. The caption frame starts at the first row and uses the same
    // pitch, so captions and popups stay level.
    const auto line = [](int index) { return QRect(38, 21 + index * kPitch, 88, 15); };

    CSection* section = addSection("insertGroup", Grid::kInsert, "INSERT", Theme::kBlue);
    addLastingSwitch(section, "insertOn", {102, kHeaderY}, "small_on_blue", allKinds("Insert", "kInsertOn"));
    auto* captions = add<QFrame>(section, "insertText", {6, line(0).y(), 30, 3 * kPitch});
    for (int index = 0; const char* text : {"OUT", "IN", "POINT"})
        addCaption(captions, {}, {0, kPitch * index++, 30, 15}, text, Qt::AlignLeft);

    constexpr PopupGrid kSendPorts{8, 55, Table::InsertSendPorts};
    m_inputInsertOut = makeSearchable(addPopup(section, "insertOutInPopup", line(0), kSendPorts, "out"));
    addDestinations(m_inputInsertOut, kInputSide, kInputInserts);
    // Lies exactly on top of the input side's popup; syncIOLabel shows one of the two.
    m_outputInsertOut = makeSearchable(addPopup(section, "insertOutOutPopup", line(0), kSendPorts, "out"));
    addDestinations(m_outputInsertOut, kOutputSide, kOutputInserts);
    m_insertIn = makeSearchable(addPopup(section, "insertInPopup", line(1), {8, 55, Table::InputPorts}, "in",
                                         "FEkPatchInInsertInput/kPatchIn;24FEkPatchOutInsertInput/kPatchIn"));
    // Unlike the channel's input patch, this list keeps the 12 GEQ ports, so they have a group
    // between the 16 and the 6.
    m_insertIn->popup()->setGroupOverride("1;48;8;64;16;12;6;4");
    m_insertPosition =
        addPopup(section, "insertPosPopup", line(2), {2, 68}, "position", allKinds("Insert", "kInsertLocation"));
    m_insertPosition->setLabels("PRE EQ;POST EQ;PRE DELAY;POST FADER");

    enableFor(kWithInsert, {section});
    showFor(kWithInsert, {captions});
}

void selectedChannel::buildDirectOut()
{
    CSection* section = addSection("directGroup", Grid::kDirectOut, "DIRECT OUT", Theme::kBlue);
    COnOffButton* on = addLastingSwitch(section, "faderDirect", {6, 22}, "direct", "FEkInputDirectOut/kDirectOutOn");
    addCaption(section, "directText", {6, 44, 66, kCaptionHeight}, "PORT");
    m_directOut = makeSearchable(
        addPopup(section, "faderDirectPopup", {6, 55, 66, 15}, {8, 55, Table::DirectOutPorts}, "direct"));
    addDestinations(m_directOut, kInputSide, kDirectOuts);
    enableFor(kLiveInputs, {on, m_directOut->popup()});
}

// The search object becomes a child of this window, which deletes it in the end and lets
// connectPatches find it with findChildren.
CSearchablePopup* selectedChannel::makeSearchable(CPopup* popup)
{
    auto* search = new CSearchablePopup(this);
    search->setPopup(popup);
    return search;
}

// Call it after all sections are built and once m_channelProxy exists: popups made searchable
// later would get neither value source nor memory interface.
void selectedChannel::connectPatches()
{
    IMemAPI* memory = memAPI();
    for (CSearchablePopup* search : findChildren<CSearchablePopup*>()) {
        search->setValueSource(m_channelProxy);
        search->setMemAPI(memory);
    }
    for (CSearchablePopup* search : {m_mixPatch, m_outputPatch})
        search->popup()->setUserConfirmAction(new OutPatchIConfirmUserAction(memory, this, search));
    for (CSearchablePopup* search : {m_inputInsertOut, m_outputInsertOut})
        search->popup()->setUserConfirmAction(new InsertOutIConfirmUserAction(memory, this, search));
    // This popup is bound to an address and has no search object, so the action receives the popup
    // itself.
    m_inputPatch->setUserConfirmAction(new InPatchIConfirmUserAction(memory, this, m_inputPatch));
    m_directOut->popup()->setUserConfirmAction(new DirectOutIConfirmUserAction(memory, this, m_directOut));
    m_insertIn->popup()->setUserConfirmAction(new InsertInIConfirmUserAction(memory, this, m_insertIn));
}

void selectedChannel::showPatches()
{
    const bool inputSide = shownKind() & kInputSide;
    syncIOLabel(inputSide);
    m_insertPosition->setLabels(inputSide ? "PRE EQ;POST EQ;PRE DELAY;POST FADER" : "PRE EQ;POST EQ;PRE FADER;POST ON");
    // Selects the same position again so that the closed popup shows the new wording: index 2
    // reads PRE DELAY on the input side and PRE FADER on the output side.
    m_insertPosition->setSelectText(m_insertPosition->currentSelection());

    // What the two output lists offer depends on the kind of channel.
    for (CSearchablePopup* search : {m_mixPatch, m_outputPatch}) {
        // The search is read-only just while its list is rebuilt, so the recreation has to stay
        // between these two calls.
        search->setReadOnly(true);
        search->popup()->forceDynamicListRecreation(1);
        search->setReadOnly(false);
    }
    // Comes after the rebuild, because the selection has to be found in the new lists. m_insertIn
    // is not among these: it has an address and no destinations.
    for (CSearchablePopup* search : {m_mixPatch, m_outputPatch, m_directOut, m_inputInsertOut, m_outputInsertOut})
        search->refreshSelection(m_shownChannel);
}

void selectedChannel::syncIOLabel(bool inputSide)
{
    // Picture 0 is for the input side, 1 for the output side.
    m_patchLabel->setValue(!inputSide);
    m_inputInsertOut->popup()->setVisible(inputSide);
    m_outputInsertOut->popup()->setVisible(!inputSide);
    remove(m_inputPatch, kGeqPorts);
}

void selectedChannel::handle_popupListsCreated(CPopup* popup)
{
    // Lists made before the proxy exists are left whole; showPatches has them made again later.
    if (!m_channelProxy)
        return;
    // From the top down: a popup takes no value that lies beyond the length of its list.
    remove(popup, kAnalogueTwoTrack);
    // Suppose the list has 159 values, 0 to 158. Taking out 1 to 56 first would leave 103, and 155
    // to 158 would then lie past the end.
    remove(popup, kGeqPorts);
    // Matrix and stereo channels have no effect inputs among their destinations, so the ports go
    // from their list but stay for MIX.
    if (shownKind() & (kMatrix | kStereoOut))
        remove(popup, kEffectPorts);
    remove(popup, kAnalogueInputs);
}
