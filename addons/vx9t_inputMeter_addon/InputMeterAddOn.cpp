/*
 * Describes the input meter page in constant tables, with two rows of channels, a peak hold button
 * and a popup for the metering point, and passes them to the macro that the meter pages share. The
 * page refers to the tables for pairs and popups, so they stand before it.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/meters/MeterAddresses.h"
#include "addons/common/meters/TMeterPageAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "input Meter", .flags = kPageFlags}};

// The number strips under the two rows of channels, with a heart on each odd and even pair.
constexpr MeterPairRow kPairs[] = {
    {.origin = {59, 211}, .pair = "kInputPair/kPair", .firstChannel = 0, .strip = "vx9t_metr_bak_ch_pair1.png"},
    {.origin = {59, 375}, .pair = "kInputPair/kPair", .firstChannel = 24, .strip = "vx9t_metr_bak_ch_pair2.png"},
};
constexpr MeterPopupRow kPopups[] = {
    {"popup_inpoint",
     "00kSetupMeterSetup/kMeterSetupInpPoint",
     MeterAddresses::kInputPointLabels,
     {230, 27},
     MeterPointKind::Input},
};

// The second row of meters starts at 71 + 165 = 236. The strips have their own origins in kPairs
// and do not follow a change made here.
const MeterPageRow kPage{
    .objectName = "InputMeter",
    .formName = "inputMeter",
    .innerName = "input_meter",
    .baseName = "input_base",
    .background = "vx9t_metr_bak_input.png",
    .size = {705, 578},
    .origin = {59, 71},
    .rowPitch = 165,
    .columns = MeterColumns::inputMeters,
    .pairs = kPairs,
    .peakHold = "onoff_peakhold",
    .peakHoldPlace = {59, 26},
    .popups = kPopups,
};

} // namespace

VX9T_METER_PAGE_ADD_ON(inputMeterAddOn, inputMeterIEditorExtensions, AddOnIds::kInputMeterAddOn, kEntries, kPage)
