/*
 * Shows a single compressor band with two level meters and one shared reduction meter, and moves
 * it to the next knee setting at each click of the knee button.
 */
#include "addons/vx9t_tollans_addon/TOLLANS.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

const Form::MeterRow kMeters[] = {
    {"tollanLvlMeter_L", "FEkMeterEffectRaw/kMeterVU1", "level", 20, 1110},
    {"tollanLvlMeter_R", "FEkMeterEffectRaw/kMeterVU2", "level", 20, 1110},
    {"tollanGRMeter", "FEkMeterEffectRaw/kMeterGR1", "reduction", 20, 1110},
};

// The last field, the name of the link light, stays empty: there is no second band to link to.
const TollanBand::Row kBand{1, -100, "", "stateDisplayWidget", kMeters, {}};

} // namespace

TOLLANS::TOLLANS() : m_band(TollanBand::build(this, "background", 0, "TollanSBack", kBand))
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setWindowTitle("Vorn70s");
    connect(m_band.kneeButton, &COnOffButton::clicked, this, &TOLLANS::kneeButtonPushed);
    setFixedSize(TollanBand::kSize);
}

void TOLLANS::kneeButtonPushed()
{
    updateKneeDisplay(TollanBand::nextKnee(m_band.knee->value()));
}

void TOLLANS::updateKneeDisplay(int value)
{
    m_band.knee->setValueFromData(value);
}
