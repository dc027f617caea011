#pragma once

#include "addons/common/effects/MarvocBand.h"
#include "addons/common/effects/TEffectForm.h"

/// The one compressor of the VORN80S effect, whose meter mode switches the left and the right meter together.
class MarvocSingle : public TEffectForm {
    Q_OBJECT

public:
    MarvocSingle();

    void refreshAfterBind() override { m_band.showMode(m_band.checkedMode()); }

public slots:
    void VU10MeterChanged() { m_band.showMode(MarvocBand::kVu10); }
    void VU20MeterChanged() { m_band.showMode(MarvocBand::kVu20); }
    void VUGRMeterChanged() { m_band.showMode(MarvocBand::kGainReduction); }
    void VUMeterOff() { m_band.showMode(MarvocBand::kOff); }

private:
    MarvocBand m_band;
};
