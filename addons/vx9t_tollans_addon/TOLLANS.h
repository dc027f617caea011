#pragma once

#include "addons/common/effects/TEffectForm.h"
#include "addons/common/effects/TollanBand.h"

/// The one compressor of the VORN70S effect, with a level meter for each side.
class TOLLANS : public TEffectForm {
    Q_OBJECT

public:
    TOLLANS();

public slots:
    void kneeButtonPushed();
    void updateKneeDisplay(int value);

private:
    TollanBand::Controls m_band;
};
