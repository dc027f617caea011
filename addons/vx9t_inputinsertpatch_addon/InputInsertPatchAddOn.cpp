/*
 * Sets up the patch window for the inserts of the input channels, with one grid for the sends and
 * one for the returns. Both grids share the window's rows, and each brings its own address,
 * columns and question. Only the sends use a port table and a function that names the proposed
 * channel. The shared patch macro receives it all as one window row.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/patch/PatchPortTable.h"
#include "addons/common/patch/PatchRows.h"
#include "addons/common/patch/TPatchAddOn.h"
#include "memapi/MemoryAccess.h"

namespace {

using namespace NSPatchCommon;

constexpr EditorEntry kEntries[] = {{.caption = "InputInsert Editor", .flags = 0}};
/// Insert points and insert sources count the input channels from 1.
constexpr int kFirstInsertName = 1;

/// A send names the channel that it proposes by the channel's insert point.
QString insertPointName(IMemAPI& memory, int row)
{
    // Grid rows count from 0 and the names from 1, so row 0 asks for value 1.
    return valueText(memory, Table::GeqSources, row + kFirstInsertName);
}

// The send matrix keeps only a pointer to this table, so it has to live as long as the add-on and
// is a static object, not a local one.
PatchPortTable sends("kPatchIn", {{kSlotOutputs, 93}, {kEffectInputs, 25}, {kGeqInputs, 1}, {kTwoTrackOutputs, 93}});

// The returns need no naming function: their question carries the first name's number, which is
// the same offset of 1 that insertPointName adds for the sends.
constexpr PatchMatrixRow kMatrices[] = {
    {
        .gridName = "insertSendGrid",
        .namedAddress = "FEkPatchInInput/kPatchIn",
        .columns = PatchColumns::kInsertSends,
        .columnHeader = "bak_inputinsert_l_upperframe",
        .ports = &sends,
        .question = {Table::InsertSendPorts, 1, PatchQuestion::RowReturnPatched, insertPointName},
    },
    {
        .gridName = "insertReturnGrid",
        .namedAddress = "FEkPatchInInsertInput/kPatchIn",
        .columns = PatchColumns::kInsertReturns,
        .columnHeader = "bak_inputinsert_r_upperframe",
        .question = {Table::GeqSources, kFirstInsertName, PatchQuestion::GeqInputTaken},
    },
};

constexpr PatchWindowRow kWindow{
    .caption = "Input Insert Patch",
    .libraryKind = NSLibraryCommon::kInputPatchLibrary,
    .side = TPatchRowHeader::InputSide,
    .rows = PatchRows::kInputsWithInsert,
    .firstCellY = 0,
    .corner = "bak_direct_corner",
    .rowHeader = "bak_direct_row_headings",
    .matrices = kMatrices,
};

} // namespace

VX9T_PATCH_ADD_ON(InputInsertPatchAddOn, InputInsertPatchIEditorExtensions, AddOnIds::kInputInsertPatchAddOn, kEntries,
                  kWindow)
