#include "addons/common/AddOnIds.h"
#include "addons/common/patch/PatchPortTable.h"
#include "addons/common/patch/PatchRowNames.h"
#include "addons/common/patch/PatchRows.h"
#include "addons/common/patch/TPatchAddOn.h"
#include "memapi/MemoryAccess.h"

namespace {

using namespace NSPatchCommon;

constexpr EditorEntry kEntries[] = {{.caption = "OutputPatch Editor", .flags = 0}};
constexpr int kFirstPortName = 1;

// MIX 1 to STEREO B R feed a port with their number from 1. The monitor outputs, talkback and the oscillator, from
// row 36 on, have numbers of their own, and the last two rows stand for each other's values.
constexpr unsigned short kFirstSpecialRow = PatchRows::kFirstMonitor - PatchRows::kFirstOutput;
constexpr RowSwap kTalkbackAndOscillator{PatchRows::kTalkback - PatchRows::kFirstOutput, 192,
                                         PatchRows::kOscillator - PatchRows::kFirstOutput, 191};
/// Only the MIX buses feed the effect inputs.
constexpr char kEffectInputsOfOtherRows[] = "(64, 24, 16, 17)";

/// The question names a bus by its channel name, and the monitor outputs, talkback and the oscillator by their fixed
/// row labels, whatever the port's value stands for.
QString sourceName(IMemAPI& memory, int row)
{
    return row < kFirstSpecialRow ? valueText(memory, Table::ChannelLabel, PatchRows::kFirstOutput + row)
                                  : patchRowLabel(nullptr, false, int8_t(row + 1), false);
}

PatchPortTable ports("kPatchOut", {{kSlotOutputs, 1, 152}, {kEffectInputs, 1, 77}, {kTwoTrackOutputs, 1, 152}});

constexpr PatchMatrixRow kMatrices[] = {{
    .gridName = "outputPatchGrid",
    .namedAddress = "FEkPatchInInput/kPatchIn",
    .columns = PatchColumns::kOutputPorts,
    .columnHeader = "bak_output_l_upperframe",
    .ports = &ports,
    .question = {.nameTable = Table::OutputPorts, .nameOffset = kFirstPortName, .rowName = sourceName},
}};

constexpr PatchWindowRow kWindow{
    .caption = "Output Patch",
    .libraryKind = NSLibraryCommon::kOutputPatchLibrary,
    .side = TPatchRowHeader::OutputSide,
    .rows = PatchRows::kOutputs,
    .firstCellY = 1,
    .corner = "bak_output_corner",
    .rowHeader = "bak_output_row_headings",
    .matrices = kMatrices,
    .swap = &kTalkbackAndOscillator,
    .altThreshold = kFirstSpecialRow,
    .disabledCells = kEffectInputsOfOtherRows,
};

} // namespace

VX9T_PATCH_ADD_ON(OutputPatchAddOn, OutputPatchIEditorExtensions, AddOnIds::kOutputPatchAddOn, kEntries, kWindow)
