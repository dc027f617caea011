/*
 * Stacks two compressor bands in one window and turns button clicks into new settings.
 * TollanBand::build creates each band's controls from a row of constants. The slots then work on
 * those controls: a knee button moves its own band to the next knee, while either link button
 * changes both bands.
 */
#include "addons/vx9t_tollan_addon/TOLLAN.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

const Form::MeterRow kFirstMeters[] = {
    {"tollanLvlMeter_1", "FEkMeterEffectRaw/kMeterVU1", "level", 20, 1110},
    {"tollanGRMeter_1", "FEkMeterEffectRaw/kMeterGR1", "reduction", 20, 1110},
};
const Form::MeterRow kSecondMeters[] = {
    {"tollanLvlMeter_2", "FEkMeterEffectRaw/kMeterVU2", "level", 20, 1110},
    {"tollanGRMeter_2", "FEkMeterEffectRaw/kMeterGR2", "reduction", 20, 1110},
};

const TollanBand::Row kFirstBand{1, -100, "_1", "stateDisplayWidget1", kFirstMeters, "linkLED"};
const TollanBand::Row kSecondBand{7, -108, "_2", "stateDisplayWidget2", kSecondMeters, "linkLED_2"};

} // namespace

TOLLAN::TOLLAN()
    : m_first(TollanBand::build(this, "background", 0, "TollanBack", kFirstBand)),
      m_second(TollanBand::build(this, "background_2", TollanBand::kSize.height(), "TollanBack", kSecondBand))
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setWindowTitle("Vorn70");
    connect(m_first.kneeButton, &COnOffButton::clicked, this, &TOLLAN::kneeButtonPushed);
    connect(m_second.kneeButton, &COnOffButton::clicked, this, &TOLLAN::kneeButton2Pushed);
    connect(m_first.linkButton, &COnOffButton::clicked, this, &TOLLAN::linkButtonPushed);
    connect(m_second.linkButton, &COnOffButton::clicked, this, &TOLLAN::linkButtonPushed);
    setFixedSize(TollanBand::kSize.width(), 2 * TollanBand::kSize.height());
}

void TOLLAN::kneeButtonPushed()
{
    // The display changes when the console reports the new setting.
    m_first.knee->setValueFromData(TollanBand::nextKnee(m_first.knee->value()));
}

void TOLLAN::kneeButton2Pushed()
{
    updateKneeDisplay2(TollanBand::nextKnee(m_second.knee->value()));
}

void TOLLAN::updateKneeDisplay2(int value)
{
    m_second.knee->setValueFromData(value);
}

void TOLLAN::linkButtonPushed()
{
    // The first band decides for both, so they agree afterwards even if they differed: with 0 in
    // the first and 1 in the second, both become 1.
    const int linked = m_first.link->value() == 0 ? 1 : 0;
    m_first.link->setValueFromData(linked);
    m_second.link->setValueFromData(linked);
}
