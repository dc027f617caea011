/*
 * Lays out the window of a single compressor with a left and a right meter. Both meter sets belong
 * to one band, so a single showMode call switches them together. The window opens in gain
 * reduction mode.
 */
#include "addons/vx9t_marvocsingle_addon/MarvocSingle.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

constexpr QSize kWindow{530, 203};

// The left meters read GR1, VU1 and VU3, the right ones GR2, VU2 and VU4, placed 98 pixels further
// right.
const MarvocBand::MeterSet kMeters[] = {
    {"mrvcp_GRMeter_L",
     "FEkMeterEffectRaw/kMeterGR1",
     "mrvcp_VUMeter_L",
     {"FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU3"},
     "mrvcp_OffMeter_L",
     {12, 62}},
    {"mrvcp_GRMeter_R",
     "FEkMeterEffectRaw/kMeterGR2",
     "mrvcp_VUMeter_R",
     {"FEkMeterEffectRaw/kMeterVU2", "FEkMeterEffectRaw/kMeterVU4"},
     "mrvcp_OffMeter_R",
     {110, 62}},
};

// The attack and release tables are one further down than the pattern of the dual form would have them.
const MarvocBand::Row kBand{1, {-101, -104, -105, -102}, "", "buttonGroup", kMeters, "mrvcp_VU_gr", 41, 214, 48};

} // namespace

MarvocSingle::MarvocSingle() : m_band(*this, "background", 0, "Marvocback_stereo", kBand)
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setWindowTitle("Vorn80s");
    m_band.connectModes(this, {&MarvocSingle::VU10MeterChanged, &MarvocSingle::VU20MeterChanged,
                               &MarvocSingle::VUGRMeterChanged, &MarvocSingle::VUMeterOff});
    setFixedSize(kWindow);
    VUGRMeterChanged();
}
