#include "addons/common/AddOnIds.h"
#include "addons/common/meters/TMeterPageAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "output GR Meter", .flags = kPageFlags}};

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

class outputGRMeterIEditorExtensions final : public TMeterPage {
public:
    using TMeterPage::TMeterPage;
};

class outputGRMeterAddOn : public TMeterPageAddOn<outputGRMeterIEditorExtensions> {
public:
    outputGRMeterAddOn() : TMeterPageAddOn("outputGRMeterAddOn", AddOnIds::kOutputGRMeterAddOn, kEntries, kPage) {}
};

} // namespace

VX9T_ADD_ON(outputGRMeterAddOn)
