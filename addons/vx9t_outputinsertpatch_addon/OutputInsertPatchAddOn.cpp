/*
 * Registers the add-on for the output insert patch window, which sets two matrices side by side on
 * the same output rows: the insert sends and the insert returns. The tables name the console
 * address, the columns and the question of each matrix, and the macro at the end makes the add-on
 * and its window from them.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/patch/PatchPortTable.h"
#include "addons/common/patch/PatchRows.h"
#include "addons/common/patch/TPatchAddOn.h"
#include "memapi/MemoryAccess.h"

namespace {

using namespace NSPatchCommon;

constexpr EditorEntry kEntries[] = {{.caption = "OutputInsert Editor", .flags = 0}};
/// Insert points and insert sources count the output channels from 57.
constexpr int kFirstInsertName = 57;

/// A send names the channel that it proposes by the channel's insert point.
QString insertPointName(IMemAPI& memory, int row)
{
    // Rows count from 0, so row 0 reads name 57 and row 10 reads name 67.
    return valueText(memory, Table::GeqSources, row + kFirstInsertName);
}

// The port table is not constant, but it has static storage, so the constant matrix table below
// can hold its address.
PatchPortTable sends("kPatchOut",
                     {{kSlotOutputs, 149}, {kEffectInputs, 81}, {kGeqInputs, 57}, {kTwoTrackOutputs, 149}});

// Only the sends have a port table and a function for the row name. The names in the questions
// start at 1 for the send ports and at 57 for the return sources.
constexpr PatchMatrixRow kMatrices[] = {
    {
        .gridName = "insertSendGrid",
        .namedAddress = "FEkPatchInInput/kPatchIn",
        .columns = PatchColumns::kInsertSends,
        .columnHeader = "bak_outputinsert_l_upperframe",
        .ports = &sends,
        .question = {Table::InsertSendPorts, 1, PatchQuestion::RowReturnPatched, insertPointName},
    },
    {
        .gridName = "insertReturnGrid",
        .namedAddress = "FEkPatchOutInsertInput/kPatchIn;03FEkPatchMonitorInsertInput/kPatchIn",
        .columns = PatchColumns::kInsertReturns,
        .columnHeader = "bak_outputinsert_r_upperframe",
        .question = {Table::GeqSources, kFirstInsertName, PatchQuestion::GeqInputTaken},
    },
};

constexpr PatchWindowRow kWindow{
    .caption = "Output Insert Patch",
    .libraryKind = NSLibraryCommon::kOutputPatchLibrary,
    .side = TPatchRowHeader::OutputSide,
    .rows = PatchRows::kOutputsWithInsert,
    .firstCellY = 1,
    .corner = "bak_direct_corner",
    .rowHeader = "bak_row_headers",
    .matrices = kMatrices,
};

} // namespace

VX9T_PATCH_ADD_ON(OutputInsertPatchAddOn, OutputInsertPatchIEditorExtensions, AddOnIds::kOutputInsertPatchAddOn,
                  kEntries, kWindow)
