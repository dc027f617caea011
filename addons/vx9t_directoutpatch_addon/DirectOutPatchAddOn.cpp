/*
 * Describes the Direct Out patch window in linked tables and registers its add-on. The window row
 * refers to the matrix row, which refers to the port table, and the macro at the end receives the
 * window row with the menu entry.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/patch/PatchPortTable.h"
#include "addons/common/patch/PatchRows.h"
#include "addons/common/patch/TPatchAddOn.h"

namespace {

using namespace NSPatchCommon;

constexpr EditorEntry kEntries[] = {{.caption = "DirectOutPatch Editor", .flags = 0}};
/// Port names count from 1.
constexpr int kFirstPortName = 1;

// The matrix row below stores this table's address, which a constexpr row can do because the table
// has static storage.
PatchPortTable ports("kPatchIn", {{kSlotOutputs, 37}, {kTwoTrackOutputs, 37}});

constexpr PatchMatrixRow kMatrices[] = {{
    .gridName = "directOutGrid",
    .namedAddress = "FEkPatchInInput/kPatchIn",
    .columns = PatchColumns::kDirectOuts,
    .columnHeader = "bak_directout_upperframe",
    .ports = &ports,
    .question = {Table::DirectOutPorts, kFirstPortName},
}};

constexpr PatchWindowRow kWindow{
    .caption = "Direct Out Patch",
    .libraryKind = NSLibraryCommon::kInputPatchLibrary,
    .side = TPatchRowHeader::InputSide,
    .rows = PatchRows::kInputsWithInsert,
    .firstCellY = 0,
    .corner = "bak_direct_corner",
    .rowHeader = "bak_direct_row_headings",
    .matrices = kMatrices,
};

} // namespace

VX9T_PATCH_ADD_ON(DirectOutPatchAddOn, DirectOutPatchIEditorExtensions, AddOnIds::kDirectOutPatchAddOn, kEntries,
                  kWindow)
