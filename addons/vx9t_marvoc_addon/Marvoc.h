#pragma once

#include "addons/common/effects/MarvocBand.h"
#include "addons/common/effects/TEffectForm.h"

/// The two independent compressor channels of the VORN80 effect, one band each, every channel with its own meter mode.
class Marvoc : public TEffectForm {
    Q_OBJECT

public:
    Marvoc();

    void refreshAfterBind() override;

public slots:
    void VU10Meter1Changed() { m_first.showMode(MarvocBand::kVu10); }
    void VU10Meter2Changed() { m_second.showMode(MarvocBand::kVu10); }
    void VU20Meter1Changed() { m_first.showMode(MarvocBand::kVu20); }
    void VU20Meter2Changed() { m_second.showMode(MarvocBand::kVu20); }
    void VUGRMeter1Changed() { m_first.showMode(MarvocBand::kGainReduction); }
    void VUGRMeter2Changed() { m_second.showMode(MarvocBand::kGainReduction); }
    void VUMeter1Off() { m_first.showMode(MarvocBand::kOff); }
    void VUMeter2Off() { m_second.showMode(MarvocBand::kOff); }

private:
    MarvocBand m_first;
    MarvocBand m_second;
};
