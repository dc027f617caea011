/*
 * Registers the page add-on that shows the output meters, with a peak hold switch and two popups
 * for the metering points. Constant tables describe the page, and the macro at the end joins them
 * to the entry and the identifier.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/meters/MeterAddresses.h"
#include "addons/common/meters/TMeterPageAddOn.h"

namespace {

constexpr EditorEntry kEntries[] = {{.caption = "output Meter", .flags = kPageFlags}};

// A heart under each odd and even pair of the mixes, and of the matrices.
constexpr MeterPairRow kPairs[] = {
    {.origin = {78, 211}, .cells = 12, .pair = "kMixPair/kPair"},
    {.origin = {78, 376}, .cells = 4, .pair = "kMatrixPair/kPair"},
};
// Address, labels and kind of a popup belong together, since the labels name the values found at
// that address.
constexpr MeterPopupRow kPopups[] = {
    {"popup_meterpoint",
     "00kSetupMeterSetup/kMeterSetupOutPoint",
     MeterAddresses::kOutputPointLabels,
     {230, 27},
     MeterPointKind::Output},
    {"popup_cuepoint",
     "00kSetupMeterSetup/kMeterSetupCuePoint",
     MeterAddresses::kMonitorCuePointLabels,
     {430, 27},
     MeterPointKind::MonitorCue},
};

// The row pitch of 165 is also the distance between the two rows of hearts, 211 and 376, so a new
// pitch means moving the second row too.
const MeterPageRow kPage{
    .objectName = "OutputMeter",
    .formName = "outputMeter",
    .innerName = "output_meter",
    .baseName = "output_base",
    .background = "vx9t_metr_bak_output.png",
    .size = {704, 577},
    .origin = {59, 71},
    .rowPitch = 165,
    .columns = MeterColumns::outputMeters,
    .pairs = kPairs,
    .peakHold = "onoff_peakhold2",
    .peakHoldPlace = {59, 26},
    .popups = kPopups,
};

} // namespace

VX9T_METER_PAGE_ADD_ON(outputMeterAddOn, outputMeterIEditorExtensions, AddOnIds::kOutputMeterAddOn, kEntries, kPage)
