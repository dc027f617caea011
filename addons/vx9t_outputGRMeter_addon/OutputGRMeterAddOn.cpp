/*
 * Registers the page add-on that shows the reduction meters of the outputs. It has no logic of its
 * own: constant tables give the layout, and the macro at the end joins them to the entry and the
 * identifier.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/meters/TMeterPageAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "output GR Meter", .flags = kPageFlags}};

// A cell stands for two neighbouring buses, so 12 cells cover 24 mixes and 4 cover 8 matrices.
constexpr MeterPairRow kPairs[] = {
    {.origin = {78, 204}, .cells = 12, .pair = "kMixPair/kPair"},
    {.origin = {78, 367}, .cells = 4, .pair = "kMatrixPair/kPair"},
};

const MeterPageRow kPage{
    .objectName = "outputGRMeter",
    .formName = "outputGRMeter",
    .innerName = "output_gr",
    .baseName = "outgr_base",
    .background = "vx9t_metr_bak_outgr.png",
    .size = {703, 577},
    .reduction = true,
    .cellPrefix = "outgr_",
    .origin = {59, 81},
    .rowPitch = 164,
    .columns = MeterColumns::outputReductions,
    .pairs = kPairs,
};

} // namespace

VX9T_METER_PAGE_ADD_ON(outputGRMeterAddOn, outputGRMeterIEditorExtensions, AddOnIds::kOutputGRMeterAddOn, kEntries,
                       kPage)
