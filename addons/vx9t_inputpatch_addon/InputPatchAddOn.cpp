/*
 * Sets up the input patch window, a single grid of channels against input sources, and hands it to
 * the shared patch macro. A range of columns is taken out, and the setup buttons are switched on.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/patch/PatchRows.h"
#include "addons/common/patch/TPatchAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "InputPatch Editor", .flags = 0}};

// The GEQs are no input sources: the columns after the effects stand for the 2TR inputs.
constexpr int kFirstGeqField = 136;
// 136 to 147 makes twelve fields with both ends counted, one for each GEQ unit from 0 to 11. Both
// limits have to move together if the fields shift.
constexpr int kLastGeqField = 147;

constexpr PatchMatrixRow kMatrices[] = {{
    .gridName = "InputPatchIEditorExtensions",
    .namedAddress = "FEkPatchInInput/kPatchIn",
    .columns = PatchColumns::kInputSources,
    .columnHeader = "bak_inputpach_upperframe",
    .question = {Table::ChannelLabel},
}};

constexpr PatchWindowRow kWindow{
    .caption = "Input Patch",
    .libraryKind = NSLibraryCommon::kInputPatchLibrary,
    .side = TPatchRowHeader::InputSide,
    .rows = PatchRows::kInputs,
    .firstCellY = 1,
    .corner = "bak_input_corner",
    .rowHeader = "bak_input_row_headings",
    .matrices = kMatrices,
    .removedFirst = kFirstGeqField,
    .removedLast = kLastGeqField,
    .setupButtons = true,
};

} // namespace

VX9T_PATCH_ADD_ON(InputPatchAddOn, InputPatchIEditorExtensions, AddOnIds::kInputPatchAddOn, kEntries, kWindow)
