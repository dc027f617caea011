#pragma once

#include "addons/common/AddOnIds.h"

/// A tab of the meter window, and the add-on whose page it shows.
struct MeterPage {
    const char* title;
    K_GUID id;
};

/// In the order of the entries and the tabs.
inline constexpr MeterPage kMeterPages[] = {
    {"INPUT METER", AddOnIds::kInputMeterAddOn},
    {"OUTPUT METER", AddOnIds::kOutputMeterAddOn},
    {"INPUT GR", AddOnIds::kInputGRMeterAddOn},
    {"OUTPUT GR", AddOnIds::kOutputGRMeterAddOn},
};
