#pragma once

#include "addons/common/effects/TEffectForm.h"
#include "addons/common/effects/TollanBand.h"

/// The two linked compressor channels of the VORN70 effect, one band each.
class TOLLAN : public TEffectForm {
    Q_OBJECT

public:
    TOLLAN();

public slots:
    void kneeButtonPushed();
    void kneeButton2Pushed();
    void updateKneeDisplay2(int value);
    void linkButtonPushed();

private:
    TollanBand::Controls m_first;
    TollanBand::Controls m_second;
};
