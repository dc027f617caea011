#include "addons/common/patch/TPatchAddOn.h"

namespace {

constexpr GUID kId{0x476D943C, 0x48C1, 0x45B5, 0xBB, 0xE2, 0x86, 0x8F, 0x6D, 0x85, 0xBC, 0xD8};
constexpr EditorEntry kEntries[] = {{.caption = "InputPatch Editor", .flags = 0}};

// The GEQs are no input sources: the columns after the effects stand for the 2TR inputs.
constexpr int kFirstGeqField = 136;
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
    .rows = 64,
    .firstCellY = 1,
    .corner = "bak_input_corner",
    .rowHeader = "bak_input_row_headings",
    .matrices = kMatrices,
    .removedFirst = kFirstGeqField,
    .removedLast = kLastGeqField,
    .setupButtons = true,
};

class InputPatchIEditorExtensions : public TPatchWindow {
public:
    explicit InputPatchIEditorExtensions(IGenericEditorPluginInterface* addOn) : TPatchWindow(addOn, kWindow) {}
};

class InputPatchAddOn : public TPatchAddOn<InputPatchIEditorExtensions> {
public:
    InputPatchAddOn() : TPatchAddOn("InputPatchAddOn", kId, kEntries, kWindow.libraryKind) {}
};

} // namespace

VX9T_ADD_ON(InputPatchAddOn)
