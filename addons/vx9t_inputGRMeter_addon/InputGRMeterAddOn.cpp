/*
 * Describes the page of input reduction meters in constant tables and hands them, with the
 * add-on's id and editor entry, to the macro that the meter pages share. There is no behaviour of
 * its own here.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/meters/TMeterPageAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "input GR Meter", .flags = kPageFlags}};

// Each strip lies 123 below the start of its meter row: 81 + 123 = 204, and one row pitch of 164
// further down 368. A change of the page's origin or pitch has to be followed here.
constexpr MeterPairRow kPairs[] = {
    {.origin = {59, 204}, .pair = "kInputPair/kPair", .firstChannel = 0, .strip = "vx9t_metr_bak_ch_pair1.png"},
    {.origin = {59, 368}, .pair = "kInputPair/kPair", .firstChannel = 24, .strip = "vx9t_metr_bak_ch_pair2.png"},
};

const MeterPageRow kPage{
    .objectName = "InputGRMeter",
    .formName = "inputGRMeter",
    .innerName = "input_gr",
    .baseName = "ingr_base",
    .background = "vx9t_metr_bak_ingr.png",
    .size = {704, 577},
    .reduction = true,
    .cellPrefix = "ingr_",
    .origin = {59, 81},
    .rowPitch = 164,
    .columns = MeterColumns::inputReductions,
    .pairs = kPairs,
    .modes = true,
    .compPlace = {230, 26},
    .gatePlace = {290, 26},
    .titlePlace = {59, 27},
};

} // namespace

VX9T_METER_PAGE_ADD_ON(inputGRMeterAddOn, inputGRMeterIEditorExtensions, AddOnIds::kInputGRMeterAddOn, kEntries, kPage)
