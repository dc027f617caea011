/*
 * Lays out the window of a two-channel compressor effect as two bands and routes each band's mode
 * buttons to its own slots. A slot only calls showMode on its band, so switching one channel
 * leaves the other alone. The constructor shows gain reduction in both; after a bind, the checked
 * mode is shown instead.
 */
#include "addons/vx9t_marvoc_addon/Marvoc.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

constexpr QSize kBand{530, 200};
constexpr QPoint kMeterPlace{20, 62};
constexpr int kDialX = 136;
constexpr int kDialPitch = 62;

// The two channels interleave the raw VU meters: this one reads VU1 and VU3, the second VU2 and
// VU4.
const MarvocBand::MeterSet kFirstMeters[] = {{"mrvcp_GRMeter_1",
                                              "FEkMeterEffectRaw/kMeterGR1",
                                              "mrvcp_VUMeter_1",
                                              {"FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU3"},
                                              "mrvcp_OffMeter_1",
                                              kMeterPlace}};
const MarvocBand::MeterSet kSecondMeters[] = {{"mrvcp_GRMeter_2",
                                               "FEkMeterEffectRaw/kMeterGR2",
                                               "mrvcp_VUMeter_2",
                                               {"FEkMeterEffectRaw/kMeterVU2", "FEkMeterEffectRaw/kMeterVU4"},
                                               "mrvcp_OffMeter_2",
                                               kMeterPlace}};

const MarvocBand::Row kFirstBand{
    1, {-101, -103, -104, -102}, "_1", "buttonGroup", kFirstMeters, "mrvcp_VU_on", 52, kDialX, kDialPitch};
// Each of the four negative ids is 8 below its counterpart in the first band, such as -109 against
// -101.
const MarvocBand::Row kSecondBand{
    8, {-109, -111, -112, -110}, "_2", "buttonGroup_2", kSecondMeters, "mrvcp_VU_on", 52, kDialX, kDialPitch};

} // namespace

Marvoc::Marvoc()
    : m_first(*this, "background", 0, "Marvocback_mono", kFirstBand),
      m_second(*this, "background_2", kBand.height(), "Marvocback_mono", kSecondBand)
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setWindowTitle("Vorn80");
    m_first.connectModes(this, {&Marvoc::VU10Meter1Changed, &Marvoc::VU20Meter1Changed, &Marvoc::VUGRMeter1Changed,
                                &Marvoc::VUMeter1Off});
    m_second.connectModes(this, {&Marvoc::VU10Meter2Changed, &Marvoc::VU20Meter2Changed, &Marvoc::VUGRMeter2Changed,
                                 &Marvoc::VUMeter2Off});
    // Two bands of 200 give a window of 530 by 400.
    setFixedSize(kBand.width(), 2 * kBand.height());
    // Every window starts in the gain reduction mode, whatever an earlier one of the unit showed.
    VUGRMeter1Changed();
    VUGRMeter2Changed();
}

void Marvoc::refreshAfterBind()
{
    // The mode is read back from the band, since the gain reduction set in the constructor may no
    // longer be the checked one.
    m_first.showMode(m_first.checkedMode());
    m_second.showMode(m_second.checkedMode());
}
