#include "addons/vx9t_patchlist_addon/PatchListIEditorExtensions.h"

#include "addons/common/CSearchablePopup.h"
#include "addons/common/FollowCell.h"
#include "addons/common/PatchConfirmations.h"
#include "addons/common/patch/PatchRowNames.h"
#include "addons/common/patch/PatchRows.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"

namespace {

constexpr char kPairMode[] = "00kSetupPairMode/kPairMode";

// Value table 15 numbers the sources; the ranges go highest first, as a popup takes no value beyond its list.
struct Entries {
    int first;
    int last;
};
constexpr Entries kAdInputs{1, 56};
constexpr Entries kEffects{121, 136};
constexpr Entries kGeqs{137, 148};
constexpr Entries kAnalogueTwoTrack{155, 158};

/// The value by which the searchable popup of an output row stands for its bus: the rows from MIX 1 on count from
/// 64, but talkback and the oscillator take each other's place.
constexpr int kTalkbackRow = PatchRows::kTalkback - PatchRows::kFirstOutput;
constexpr int kOscillatorRow = PatchRows::kOscillator - PatchRows::kFirstOutput;
constexpr int kMixRows = 24;
constexpr int kSpecialFrom = 100;

int busValue(int index)
{
    if (index == kTalkbackRow)
        return PatchRows::kOscillator;
    if (index == kOscillatorRow)
        return PatchRows::kTalkback;
    return PatchRows::kFirstOutput + index;
}

/// The ports that a bus feeds: the slot outputs, on a MIX also the effect inputs, and the 2TR digital outputs. A port
/// holds p - 63 for a channel, and p + 88 for the monitor outputs, talkback and the oscillator.
struct PortBlock {
    int element;
    int count;
    int channels;
    const char* pattern;
    int specialOffset;
    bool mixesOnly;
};
constexpr int kChannelOffset = -63;
constexpr PortBlock kPortBlocks[] = {
    {130, 16, 4, "kPatchOutSlotOutSrc/kSlotOut%1", 88, false},
    {131, 2, 8, "kPatchOutEffectSrc/kEffectIn%1", 17, true},
    {133, 1, 6, "kPatchOutD2trSrc/kD2trOut", 88, false},
};

template <typename Child>
Child* firstIn(QWidget* row)
{
    return row ? row->findChild<Child*>() : nullptr;
}

} // namespace

PatchListIEditorExtensions::PatchListIEditorExtensions(IGenericEditorPluginInterface* addOn) : TEditorExtensions(addOn)
{
}

HRESULT PatchListIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    if (!takeMemAPI(memory))
        return S_OK;
    for (int index = 0; index < int(inputRows().size()); ++index) {
        if (auto* editor = firstIn<CNameEditor>(inputRows()[index]))
            connectPatchRowName(editor, index, memory);
        if (auto* popup = firstIn<CPopup>(inputRows()[index]))
            popup->setUserConfirmAction(new NSPatchCommon::InPatchIConfirmUserAction(memory, this, popup));
    }
    // The monitor outputs, talkback and the oscillator have no name: the editor makes them read-only.
    for (int index = 0; index < int(outputRows().size()); ++index) {
        if (auto* editor = firstIn<CNameEditor>(outputRows()[index]))
            connectPatchRowName(editor, PatchRows::kFirstOutput + index, memory);
    }
    followCell(this, *memory, kPairMode, -1, &PatchList::handle_VerticalChange);
    memory->MAPI_bindChannel(this, 0);
    postInitialize();
    return S_OK;
}

void PatchListIEditorExtensions::postInitialize()
{
    removeInputEntries();
    if (!memAPI())
        return;
    for (int index = 0; index < int(outputRows().size()); ++index)
        connectOutputRow(index);
}

void PatchListIEditorExtensions::removeInputEntries()
{
    // No GEQ feeds an input channel.
    for (QWidget* row : inputRows()) {
        if (auto* popup = firstIn<CPopup>(row))
            popup->removeMenuRange(kGeqs.first, kGeqs.last);
    }
}

void PatchListIEditorExtensions::connectOutputRow(int index)
{
    auto* search = firstIn<CSearchablePopup>(outputRows()[index]);
    CPopup* popup = search ? search->popup() : nullptr;
    if (!popup)
        return;
    const int value = busValue(index);
    const bool special = value >= kSpecialFrom;
    search->setDefaultValue(value);
    for (const PortBlock& block : kPortBlocks) {
        if (!block.mixesOnly || index < kMixRows)
            search->addCriteria(block.element, 0, block.count, block.channels, block.pattern, kChannelOffset,
                                short(special ? kSpecialFrom : 0), short(special ? block.specialOffset : 0));
    }
    // What stays is none, then the ports in the order of the blocks.
    popup->removeMenuRange(kAnalogueTwoTrack.first, kAnalogueTwoTrack.last);
    popup->removeMenuRange(kGeqs.first, kGeqs.last);
    if (index >= kMixRows)
        popup->removeMenuRange(kEffects.first, kEffects.last);
    popup->removeMenuRange(kAdInputs.first, kAdInputs.last);
    popup->setUserConfirmAction(new NSPatchCommon::OutPatchIConfirmUserAction(memAPI(), this, search));
    search->setMemAPI(memAPI());
    search->refreshSelection(value);
}
